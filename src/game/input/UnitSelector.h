#pragma once

#include "game/input/TargetArrowSelector.h"

namespace gridhold {

class EnemyBaseController;

// The attack arrow over an enemy; it follows the enemy as it moves.
class UnitSelector : public TargetArrowSelector {
public:
    using TargetArrowSelector::TargetArrowSelector;

    void Show(EnemyBaseController& enemy);

protected:
    void OnLateUpdate() override;
};

} // namespace gridhold
