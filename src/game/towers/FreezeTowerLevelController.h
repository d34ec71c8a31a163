/*
 * A distinct level type for the freeze tower that behaves exactly as its base.
 */
#pragma once

#include "game/towers/TowerLevelController.h"

namespace gridhold {

class FreezeTowerLevelController final : public TowerLevelController {
public:
    using TowerLevelController::TowerLevelController;
};

} // namespace gridhold
