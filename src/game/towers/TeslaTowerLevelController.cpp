/*
 * Couples the beams of a Tesla level to one particle object, so both start and stop together. The
 * beam work itself stays in the base class, which each override calls first.
 */
#include "game/towers/TeslaTowerLevelController.h"

#include "engine/scene/SceneObject.h"

namespace gridhold {

TeslaTowerLevelController::TeslaTowerLevelController(engine::Node& towerBody,
                                                     std::vector<TeslaLightningController*> lightnings,
                                                     engine::SceneObject& lightningEffectParticles)
    : BeamsLevelController(towerBody, std::move(lightnings)), _lightningEffectParticles(&lightningEffectParticles)
{
}

void TeslaTowerLevelController::Shot(float damage, const TargetsPack& targets, float speedModifier,
                                     float speedModifierDuration)
{
    BeamsLevelController::Shot(damage, targets, speedModifier, speedModifierDuration);
    // Switched on whatever the pack holds, even when it is empty; the effect stays on until
    // StopShooting is called.
    _lightningEffectParticles->SetActive(true);
}

void TeslaTowerLevelController::StopShooting()
{
    BeamsLevelController::StopShooting();
    _lightningEffectParticles->SetActive(false);
}

} // namespace gridhold
