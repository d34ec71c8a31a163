/*
 * Ties laser levels and upgrades to the common TowerUnit template, unchanged.
 */
#pragma once

#include "content/LaserTowerLevel.h"
#include "content/LaserTowerUpgrade.h"
#include "content/TowerUnit.h"

namespace gridhold {

class LaserTowerUnit final : public TowerUnit<LaserTowerLevel, LaserTowerUpgrade> {};

} // namespace gridhold
