/*
 * Adds track animation and trail length to the car's behaviour. Path points set the speed of each
 * track, and speed changes adjust how long trail particles live.
 */
#include "game/enemies/TankEnemyController.h"

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace gridhold {

void TankEnemyController::InitOnCreate()
{
    // The ids below must be hashed before SetTrackSpeeds uses them.
    CarEnemyController::InitOnCreate();
    _leftTrackSpeedId = engine::Animator::StringToHash(LeftTrackSpeed);
    _rightTrackSpeedId = engine::Animator::StringToHash(RightTrackSpeed);
    const float idle = Config().TrackIdleAnimationSpeed;
    SetTrackSpeeds(idle, idle);
    SetTrailLifetime(Config().InitialTrailParticleLifetime + Config().TrailParticleLifeTime);
}

void TankEnemyController::OnPathPointPassed(const PathPoint& point)
{
    const float idle = Config().TrackIdleAnimationSpeed;
    // In a turn the outer track runs faster: an idle speed of 1 gives 0.5 left and 1.5 right for a
    // left turn, with the average unchanged.
    switch (point.TurnType) {
    case TurnType::Normal: SetTrackSpeeds(idle, idle); break;
    case TurnType::Left: SetTrackSpeeds(idle * 0.5f, idle * 1.5f); break;
    case TurnType::Right: SetTrackSpeeds(idle * 1.5f, idle * 0.5f); break;
    }
}

void TankEnemyController::ApplySpeedModifiers()
{
    CarEnemyController::ApplySpeedModifiers();
    // Only the initial part scales with speed; a ratio of 1 gives the value set in InitOnCreate.
    SetTrailLifetime(SpeedRatio() * Config().InitialTrailParticleLifetime + Config().TrailParticleLifeTime);
}

void TankEnemyController::SetTrackSpeeds(float left, float right)
{
    if (engine::Animator* animator = GetParts().Animator) {
        animator->SetFloat(_leftTrackSpeedId, left);
        animator->SetFloat(_rightTrackSpeedId, right);
    }
}

void TankEnemyController::SetTrailLifetime(float lifetime)
{
    for (engine::ParticleSystem* trail : Trails()) {
        trail->SetStartLifetime(lifetime);
    }
}

} // namespace gridhold
