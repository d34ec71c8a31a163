#pragma once

#include "content/units/TeslaTowerUnit.h"
#include "game/towers/MultiTargetTowerController.h"
#include "game/towers/TeslaTowerLevelController.h"
#include "game/units/TeslaTowerLevelSpecs.h"

namespace gridhold {

// Shocks every target of its pack with energy each step and slows each one it hits for a while.
// Free slots fill as enemies enter or targets go, also after an upgrade.
class TeslaTowerController final
    : public MultiTargetTowerController<TeslaTowerUnit, TeslaTowerLevelSpecs, TeslaTowerLevelController> {
public:
    using MultiTargetTowerController::MultiTargetTowerController;

protected:
    void ApplyTowerSpecs() override;
};

} // namespace gridhold
