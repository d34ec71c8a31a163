#include "game/input/UnitSelector.h"

#include "engine/scene/Node.h"
#include "game/enemies/EnemyBaseController.h"

namespace gridhold {

void UnitSelector::Show(EnemyBaseController& enemy)
{
    ShowOver(enemy);
}

void UnitSelector::OnLateUpdate()
{
    // After the frame's steps moved the enemy, so the arrow never lags a frame behind.
    if (ITarget* target = Target()) {
        CachedNode().SetPosition(target->GetNode().GetPosition());
    }
}

} // namespace gridhold
