/*
 * Instantiates TowerUnit for gun levels and upgrades, adding no members.
 */
#pragma once

#include "content/GunTowerLevel.h"
#include "content/GunTowerUpgrade.h"
#include "content/TowerUnit.h"

namespace gridhold {

class GunTowerUnit final : public TowerUnit<GunTowerLevel, GunTowerUpgrade> {};

} // namespace gridhold
