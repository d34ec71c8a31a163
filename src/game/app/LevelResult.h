#pragma once

namespace gridhold {

// Outcome of the last level played in this run; the values are the stored integers.
enum class LevelResult { None = 0, Victory = 1, Failed = 2, Restart = 3 };

} // namespace gridhold
