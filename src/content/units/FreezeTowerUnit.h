/*
 * Binds TowerUnit to the freeze tower's level and upgrade types, adding no members.
 */
#pragma once

#include "content/units/FreezeTowerLevel.h"
#include "content/units/FreezeTowerUpgrade.h"
#include "content/units/TowerUnit.h"

namespace gridhold {

class FreezeTowerUnit final : public TowerUnit<FreezeTowerLevel, FreezeTowerUpgrade> {};

} // namespace gridhold
