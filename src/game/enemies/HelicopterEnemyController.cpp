/*
 * Flies a carrier through three states: to the drop point, hovering there while a timer releases
 * troopers, then on to the end of the path. Distance or time left over in a step is carried into
 * the next stage, so movement and drops do not depend on the frame rate as much as whole steps
 * would. The reward follows the number of drops, which OnRespawn resets together with the state
 * and the timer.
 */
#include "game/enemies/HelicopterEnemyController.h"

#include "content/enemies/Enemy.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/AircraftShadow.h"
#include "game/enemies/IEnemyGroup.h"
#include "game/enemies/TrooperIndicator.h"
#include "game/shell/FXManager.h"

#include <cmath>

namespace gridhold {

using engine::Vector2;

// With a reward of 10, four troopers at 5 each and a bonus of 20, this is 10 + 20 + 20 = 50.
int HelicopterEnemyController::FullReward(const EnemyControllerConfig& config)
{
    return config.Reward + config.EnemiesToDropCount * config.RewardPerTrooper + config.EarlyDestroyBonus;
}

void HelicopterEnemyController::OnRespawn()
{
    EnemyBaseController::OnRespawn();
    _dropedEnemies = 0;
    _state = DropEnemyState::MoveToDropPoint;
    _dropTimer = Config().InitialDropTime;
    if (_carrier.Indicator != nullptr) {
        _carrier.Indicator->Show();
        _carrier.Indicator->SetValue(1.0f);
    }
    AircraftShadow::Show(_carrier.Shadow, Config().HasShadow);
}

// A dead carrier neither moves nor drops, but its shadow is still updated.
void HelicopterEnemyController::UpdateEnemy()
{
    if (IsTargetAlive()) {
        const float deltaTime = StepDeltaTime();
        switch (_state) {
        case DropEnemyState::MoveToDropPoint: MoveToDropPoint(RealSpeed() * deltaTime); break;
        case DropEnemyState::InDropPoint: AdvanceDrop(deltaTime); break;
        case DropEnemyState::MoveToEndPoint: MoveOn(_pathIndex, RealSpeed() * deltaTime, Position()); break;
        }
        ProcessTemporaryModifiers(deltaTime);
    }
    AircraftShadow::Follow(_carrier.Shadow, GetParts().Body);
}

// Uses up the step point by point, so one long step can pass several points. DistanceToBase
// shrinks by the same lengths, which keeps it in line with the position.
void HelicopterEnemyController::MoveToDropPoint(float distRemain)
{
    const std::vector<PathPoint>& points = PathPoints();
    const int count = static_cast<int>(points.size());
    Vector2 current = Position();
    while (_pathIndex < count) {
        const PathPoint& point = points[static_cast<std::size_t>(_pathIndex)];
        const float distance = Vector2::Distance(current, point.Point);
        if (distRemain < distance) {
            SetDistanceToBase(DistanceToBase() - distRemain);
            StepTowards(current, point.Point, distRemain);
            TurnBodyTowards(point.DirectionRotation);
            return;
        }
        // Advanced before the drop check, so that MoveOn later continues with the point after the
        // drop point.
        ++_pathIndex;
        SetDistanceToBase(DistanceToBase() - distance);
        if (point.IsDropPoint) {
            PlaceAt(point.Point);
            _state = DropEnemyState::InDropPoint;
            TurnBodyTowards(points.back().DirectionRotation);
            // The drop starts with what the step had left before this last stretch.
            AdvanceDrop(distRemain / DefaultSpeed());
            return;
        }
        distRemain -= distance;
        current = point.Point;
    }
    // A route without a drop point is flown to its end like any other: hovering there would
    // keep the wave from ever ending.
    if (count > 0) {
        PlaceAt(points.back().Point);
        TurnBodyTowards(points.back().DirectionRotation);
        ReachTarget(ReachTimeCorrection(distRemain));
    }
}

// A timer of 0.1 and a step of 0.15 leave -0.05: the trooper is handed over 0.05 seconds late, and
// an interval of 0.5 sets the timer to 0.45, so lateness does not add up.
void HelicopterEnemyController::AdvanceDrop(float seconds)
{
    _dropTimer -= seconds;
    if (_dropTimer > 0.0f) {
        return;
    }
    // Counted even if no unit can be handed over; otherwise the carrier would hover forever.
    ++_dropedEnemies;
    const EnemyControllerConfig& config = Config();
    if (config.HasDropPoint && config.EnemyToDrop != nullptr && Group() != nullptr) {
        Group()->EnemyDropUnit(*config.EnemyToDrop, std::abs(_dropTimer));
    }
    if (_carrier.Indicator != nullptr && config.EnemiesToDropCount > 0) {
        // With one of four troopers gone the indicator shows 0.75.
        _carrier.Indicator->SetValue(static_cast<float>(config.EnemiesToDropCount - _dropedEnemies) /
                                     static_cast<float>(config.EnemiesToDropCount));
    }
    // The time since the last drop was due becomes distance already flown towards the end.
    if (_dropedEnemies >= config.EnemiesToDropCount) {
        _state = DropEnemyState::MoveToEndPoint;
        MoveOn(_pathIndex, std::abs(_dropTimer) * RealSpeed(), Position());
    }
    _dropTimer += config.DeltaTimeToDropEnemies;
}

// The early bonus is lost with the first drop, and each trooper dropped takes its share along: in
// the example of FullReward, one drop leaves 10 + 15 = 25.
int HelicopterEnemyController::GetActualReward() const
{
    const EnemyControllerConfig& config = Config();
    if (_dropedEnemies == 0) {
        return FullReward(config);
    }
    return config.Reward + config.RewardPerTrooper * (config.EnemiesToDropCount - _dropedEnemies);
}

// The tag shows only what is paid above Reward(), and not at all when income is disabled.
void HelicopterEnemyController::Die()
{
    EnemyBaseController::Die();
    if (!IncomeDisabled()) {
        if (FXManager* effects = Effects()) {
            effects->ShowBonusMoneyTag(CachedNode().GetPosition(), GetActualReward() - Reward());
        }
    }
    if (_carrier.Indicator != nullptr) {
        _carrier.Indicator->Hide();
    }
    AircraftShadow::Show(_carrier.Shadow, false);
}

} // namespace gridhold
