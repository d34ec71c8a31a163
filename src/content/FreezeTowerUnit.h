/*
 * Combines the shared TowerUnit template with the freeze level and upgrade types.
 */
#pragma once

#include "content/FreezeTowerLevel.h"
#include "content/FreezeTowerUpgrade.h"
#include "content/TowerUnit.h"

namespace gridhold {

class FreezeTowerUnit final : public TowerUnit<FreezeTowerLevel, FreezeTowerUpgrade> {};

} // namespace gridhold
