#pragma once

namespace gridhold {

// What kind of damage a hit deals; shields and health weigh the two differently. The numbers are
// stored in configuration and must never change.
enum class DamageType { Firearm = 0, Energy = 1 };

} // namespace gridhold
