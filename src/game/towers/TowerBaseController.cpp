/*
 * Combines the boosts of nearby radars into one range factor and answers range questions for the
 * towers. Effects are kept by address and not owned, so a radar must withdraw its effect before
 * that effect is destroyed.
 */
#include "game/towers/TowerBaseController.h"

#include "engine/scene/Node.h"
#include "game/common/ITarget.h"
#include "game/towers/RangeTowerEffect.h"
#include "game/world/IUnitsRegistry.h"

#include <algorithm>

namespace gridhold {

namespace {

// Most towers stand within reach of one to three radars.
constexpr std::size_t RangeEffectsCapacity = 3;

} // namespace

void TowerBaseController::InitOnCreate()
{
    GameplayObject::InitOnCreate();
    // This is a starting size, not a limit: a fourth effect makes the vector grow.
    _activeRangeEffects.reserve(RangeEffectsCapacity);
}

void TowerBaseController::AddEffectAndUpdate(const RangeTowerEffect& effect)
{
    if (std::find(_activeRangeEffects.begin(), _activeRangeEffects.end(), &effect) == _activeRangeEffects.end()) {
        _activeRangeEffects.push_back(&effect);
    }
    // Runs for a known effect too, so adding it again picks up a multiplier that has changed
    // since.
    UpdateRangeModifier();
}

void TowerBaseController::RemoveEffect(const RangeTowerEffect& effect)
{
    const auto found = std::find(_activeRangeEffects.begin(), _activeRangeEffects.end(), &effect);
    if (found != _activeRangeEffects.end()) {
        _activeRangeEffects.erase(found);
        UpdateRangeModifier();
    }
}

void TowerBaseController::UpdateRangeModifier()
{
    // Rebuilt from 1 because the strongest effect may be gone: factors 1.2 and 1.5 give 1.5, and
    // losing the latter gives 1.2. Factors below 1 have no effect.
    _rangeModifier = 1.0f;
    for (const RangeTowerEffect* effect : _activeRangeEffects) {
        _rangeModifier = std::max(_rangeModifier, effect->RangeMultiplier());
    }
    ApplyRangeModifier();
}

bool TowerBaseController::IsInRange(const ITarget& target) const
{
    const engine::Vector2 towerPosition = CachedNode().GetPosition().XY();
    const engine::Vector2 targetPosition = target.GetNode().GetPosition().XY();
    // A target 5.3 away with a collider radius of 0.4 counts as 4.9 away, inside a range of 5.
    return engine::Vector2::Distance(towerPosition, targetPosition) - target.GetColliderRaduis() <= Range();
}

std::size_t TowerBaseController::TrackedEnemiesCapacity() const
{
    const IUnitsRegistry::Enemies& enemies =
        TargetEnemyType() == EnemyType::Air ? Units().GetActiveAirEnemies() : Units().GetActiveEnemies();
    // Capacity instead of size leaves room for enemies that join later without the list
    // reallocating.
    return enemies.capacity();
}

} // namespace gridhold
