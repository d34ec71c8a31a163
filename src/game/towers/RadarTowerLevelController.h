/*
 * Gives radar towers a level type of their own, adding nothing to the shared behaviour.
 */
#pragma once

#include "game/towers/TowerLevelController.h"

namespace gridhold {

class RadarTowerLevelController final : public TowerLevelController {
public:
    using TowerLevelController::TowerLevelController;
};

} // namespace gridhold
