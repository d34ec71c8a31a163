/*
 * Binds BeamTowerLevel to the laser's upgrade type, adding no members.
 */
#pragma once

#include "content/units/BeamTowerLevel.h"
#include "content/units/LaserTowerUpgrade.h"

namespace gridhold {

class LaserTowerLevel final : public BeamTowerLevel<LaserTowerUpgrade> {};

} // namespace gridhold
