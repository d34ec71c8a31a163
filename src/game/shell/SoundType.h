#pragma once

namespace gridhold {

// The two user volumes.
enum class SoundType { Sfx = 0, Music = 1 };

} // namespace gridhold
