#pragma once

namespace gridhold {

// Whether the player is in the campaign or in survival. The numbers are stored and must never
// change.
enum class GameMode { Campaign = 0, Survival = 1 };

} // namespace gridhold
