/*
 * Ties the walk animation to footprints: the animator raises clip events, a subscription compares
 * their hashes with those of the two step names, and the matching leg's particle system emits one
 * mark. Death adds a random pose to what the base class does.
 */
#include "game/enemies/TrooperEnemyController.h"

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/MarkAlignment.h"
#include "game/enemies/SpriteSelector.h"

namespace gridhold {

void TrooperEnemyController::InitOnCreate()
{
    EnemyBaseController::InitOnCreate();
    engine::Animator* animator = GetParts().Animator;
    if (animator == nullptr) {
        return;
    }
    const int leftStep = engine::Animator::StringToHash(LeftStepEvent);
    const int rightStep = engine::Animator::StringToHash(RightStepEvent);
    // The hashes are captured by value, so each event costs at most two integer comparisons.
    _steps = animator->ClipEvent.Subscribe([this, leftStep, rightStep](int clipEvent) {
        if (clipEvent == leftStep) {
            EmmitLeftLegParticle();
        } else if (clipEvent == rightStep) {
            EmmitRightLegParticle();
        }
    });
}

void TrooperEnemyController::EmitFootprint(engine::ParticleSystem* leg)
{
    // The fallen soldier's animator runs on until the body goes, but he walks no more.
    if (leg == nullptr || !IsTargetAlive()) {
        return;
    }
    engine::ParticleSystem* const systems[] {leg};
    // Aligned before the emit, so that the new mark already follows the body's present alignment.
    MarkAlignment::Align(systems, GetParts().Body);
    leg->Emit(1);
}

void TrooperEnemyController::AnimateDeath()
{
    EnemyBaseController::AnimateDeath();
    if (_legs.DeadSelector != nullptr) {
        _legs.DeadSelector->SelectRandom();
    }
}

} // namespace gridhold
