#pragma once

namespace gridhold {

// State of a running level; the values are the stored integers.
enum class GameState { Play = 0, Paused = 1, Finished = 2 };

} // namespace gridhold
