/*
 * Makes a distinct tower type from TowerUnit with tesla levels and upgrades.
 */
#pragma once

#include "content/TeslaTowerLevel.h"
#include "content/TeslaTowerUpgrade.h"
#include "content/TowerUnit.h"

namespace gridhold {

class TeslaTowerUnit final : public TowerUnit<TeslaTowerLevel, TeslaTowerUpgrade> {};

} // namespace gridhold
