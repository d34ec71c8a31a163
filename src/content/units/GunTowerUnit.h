/*
 * Binds TowerUnit to the gun tower's level and upgrade types, adding no members.
 */
#pragma once

#include "content/units/GunTowerLevel.h"
#include "content/units/GunTowerUpgrade.h"
#include "content/units/TowerUnit.h"

namespace gridhold {

class GunTowerUnit final : public TowerUnit<GunTowerLevel, GunTowerUpgrade> {};

} // namespace gridhold
