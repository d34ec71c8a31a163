/*
 * Binds the Tesla level and upgrade types into one tower unit; its behaviour comes from TowerUnit.
 */
#pragma once

#include "content/units/TeslaTowerLevel.h"
#include "content/units/TeslaTowerUpgrade.h"
#include "content/units/TowerUnit.h"

namespace gridhold {

class TeslaTowerUnit final : public TowerUnit<TeslaTowerLevel, TeslaTowerUpgrade> {};

} // namespace gridhold
