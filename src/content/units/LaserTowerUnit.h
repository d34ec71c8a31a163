/*
 * Binds TowerUnit to the laser tower's level and upgrade types, adding no members.
 */
#pragma once

#include "content/units/LaserTowerLevel.h"
#include "content/units/LaserTowerUpgrade.h"
#include "content/units/TowerUnit.h"

namespace gridhold {

class LaserTowerUnit final : public TowerUnit<LaserTowerLevel, LaserTowerUpgrade> {};

} // namespace gridhold
