#pragma once

#include "game/towers/BeamsLevelController.h"
#include "game/towers/TeslaLightningController.h"

namespace gridhold::engine {
class SceneObject;
}

namespace gridhold {

// A Tesla level: its arcs and the crackle shown around the tower while it fires.
class TeslaTowerLevelController final : public BeamsLevelController<TeslaLightningController> {
public:
    TeslaTowerLevelController(engine::Node& towerBody, std::vector<TeslaLightningController*> lightnings,
                              engine::SceneObject& lightningEffectParticles);

    void Shot(float damage, const TargetsPack& targets, float speedModifier, float speedModifierDuration) override;
    void StopShooting() override;

private:
    engine::SceneObject* _lightningEffectParticles;
};

} // namespace gridhold
