#pragma once

namespace gridhold {

// How far a player got through a level, as the analytics progression events report it.
enum class ProgressionStatus { Start, Complete, Fail };

} // namespace gridhold
