/*
 * Draws one arc from a fixed node to a target and applies the hit. Activation is passed on to the
 * lightning, while each shot moves the arc's ends to the current positions.
 */
#include "game/towers/TeslaLightningController.h"

#include "engine/scene/Node.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/towers/SimpleLightning.h"

namespace gridhold {

TeslaLightningController::TeslaLightningController(engine::Node& teslaStartPosition, SimpleLightning& lightning)
    : _teslaStartPosition(&teslaStartPosition), _lightning(&lightning)
{
}

void TeslaLightningController::Activate()
{
    _lightning->Activate();
}

void TeslaLightningController::Deactivate()
{
    _lightning->Deactivate();
}

void TeslaLightningController::Fire(float damage, float speedModifier, float speedModifierDuration, ITarget& target)
{
    _lightning->SetArc(_teslaStartPosition->GetPosition(), target.GetNode().GetPosition());
    // Targets that are not enemies skip the slowdown but still take the damage.
    if (auto* enemy = dynamic_cast<EnemyBaseController*>(&target)) {
        enemy->AddTempFreezeModifierEffect(speedModifier, speedModifierDuration);
    }
    // Damage comes last, so the arc and the slowdown are set before the hit can change the
    // target's state.
    target.TakeDamage(damage, DamageType::Energy, false);
}

} // namespace gridhold
