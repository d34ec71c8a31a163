/*
 * A beam tower level tied to Tesla upgrades, adding no members.
 */
#pragma once

#include "content/units/BeamTowerLevel.h"
#include "content/units/TeslaTowerUpgrade.h"

namespace gridhold {

class TeslaTowerLevel final : public BeamTowerLevel<TeslaTowerUpgrade> {};

} // namespace gridhold
