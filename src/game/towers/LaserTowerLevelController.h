/*
 * Binds the shared beams level to laser beams and adds nothing but the inherited constructors.
 */
#pragma once

#include "game/towers/BeamsLevelController.h"
#include "game/towers/LaserBeamController.h"

namespace gridhold {

class LaserTowerLevelController final : public BeamsLevelController<LaserBeamController> {
public:
    using BeamsLevelController::BeamsLevelController;
};

} // namespace gridhold
