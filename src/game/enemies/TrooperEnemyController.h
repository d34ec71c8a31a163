#pragma once

#include "engine/core/Event.h"
#include "game/enemies/EnemyBaseController.h"

namespace gridhold::engine {
class ParticleSystem;
}

namespace gridhold {

class SpriteSelector;

// A soldier on foot: each step leaves a footprint, and the fallen soldier lies in one of a few
// poses.
class TrooperEnemyController : public EnemyBaseController {
public:
    struct Legs {
        engine::ParticleSystem* Left = nullptr;
        engine::ParticleSystem* Right = nullptr;
        SpriteSelector* DeadSelector = nullptr;
    };

    // The walk animation's events of the two steps.
    static constexpr const char* LeftStepEvent = "EmmitLeftLegParticle";
    static constexpr const char* RightStepEvent = "EmmitRightLegParticle";

    TrooperEnemyController(const Enemy& unit, Parts parts, Legs legs) : EnemyBaseController(unit, parts), _legs(legs) {}

    EnemyType Type() const override { return EnemyType::Ground; }
    // Each step of the walk leaves a footprint.
    void EmmitLeftLegParticle() { EmitFootprint(_legs.Left); }
    void EmmitRightLegParticle() { EmitFootprint(_legs.Right); }

protected:
    void InitOnCreate() override;
    void AnimateDeath() override;

private:
    void EmitFootprint(engine::ParticleSystem* leg);

    Legs _legs;
    engine::Subscription _steps;
};

} // namespace gridhold
