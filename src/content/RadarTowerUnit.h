/*
 * Gives radar towers their own final type over the TowerUnit template.
 */
#pragma once

#include "content/RadarTowerLevel.h"
#include "content/RadarTowerUpgrade.h"
#include "content/TowerUnit.h"

namespace gridhold {

class RadarTowerUnit final : public TowerUnit<RadarTowerLevel, RadarTowerUpgrade> {};

} // namespace gridhold
