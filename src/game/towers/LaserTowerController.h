#pragma once

#include "content/units/LaserTowerUnit.h"
#include "game/towers/LaserTowerLevelController.h"
#include "game/towers/MultiTargetTowerController.h"
#include "game/units/LaserTowerLevelSpecs.h"

namespace gridhold {

// Burns every target of its pack with energy each step and marks armoured enemies, so that
// firearm damage hurts them more while the mark lasts.
class LaserTowerController final
    : public MultiTargetTowerController<LaserTowerUnit, LaserTowerLevelSpecs, LaserTowerLevelController> {
public:
    using MultiTargetTowerController::MultiTargetTowerController;

protected:
    void ApplyTowerSpecs() override;
    // A level with more targets takes an enemy in range into its new slot at once.
    void OnUpgraded() override { FillFreeSlot(); }
};

} // namespace gridhold
