/*
 * Binds the radar level and upgrade types into one tower unit, adding no members of its own.
 */
#pragma once

#include "content/units/RadarTowerLevel.h"
#include "content/units/RadarTowerUpgrade.h"
#include "content/units/TowerUnit.h"

namespace gridhold {

class RadarTowerUnit final : public TowerUnit<RadarTowerLevel, RadarTowerUpgrade> {};

} // namespace gridhold
