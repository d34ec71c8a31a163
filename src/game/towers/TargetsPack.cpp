/*
 * Keeps a tower's targets as plain pointers in the order they were added and remembers the forced
 * one separately. The pack owns none of them, so a target must be removed before it is destroyed.
 */
#include "game/towers/TargetsPack.h"

#include "game/enemies/EnemyBaseController.h"

#include <algorithm>

namespace gridhold {

bool TargetsPack::Contains(const ITarget& target) const
{
    return std::find(_targets.begin(), _targets.end(), &target) != _targets.end();
}

void TargetsPack::AddNewTarget(ITarget& target)
{
    // A full pack or a repeated target is ignored without a signal to the caller.
    if (CanAddNewTarget() && !Contains(target)) {
        _targets.push_back(&target);
    }
}

void TargetsPack::RemoveTarget(const ITarget& target)
{
    const auto found = std::find(_targets.begin(), _targets.end(), &target);
    if (found != _targets.end()) {
        _targets.erase(found);
    }
    // Cleared as well, or the priority would still point to a target that has left the pack.
    if (_priorityTarget == &target) {
        _priorityTarget = nullptr;
    }
}

void TargetsPack::AddPriorityTarget(ITarget& target)
{
    // A target already in the pack keeps its place and needs no room; only the priority changes.
    if (!Contains(target)) {
        if (!CanAddNewTarget()) {
            RemoveLowPriorityTarget();
        }
        _targets.push_back(&target);
    }
    _priorityTarget = &target;
}

void TargetsPack::RemovePriorityTarget()
{
    if (_priorityTarget != nullptr) {
        const auto found = std::find(_targets.begin(), _targets.end(), _priorityTarget);
        if (found != _targets.end()) {
            // The forced target leaves the pack altogether instead of staying on as an ordinary
            // one.
            _targets.erase(found);
        }
        _priorityTarget = nullptr;
    }
}

void TargetsPack::RemoveLowPriorityTarget()
{
    const EnemyBaseController* nearest = nullptr;
    for (auto it = _targets.begin(); it != _targets.end(); ++it) {
        const auto* enemy = dynamic_cast<const EnemyBaseController*>(*it);
        if (enemy == nullptr) {
            _targets.erase(it);
            break;
        }
        if (nearest == nullptr || enemy->DistanceToBase() < nearest->DistanceToBase()) {
            nearest = enemy;
        }
    }
    if (nearest != nullptr) {
        _targets.erase(std::find(_targets.begin(), _targets.end(), nearest));
    }
}

void TargetsPack::AddNewTargetFromList(const std::vector<EnemyBaseController*>& enemies)
{
    if (enemies.empty() || !CanAddNewTarget()) {
        return;
    }
    EnemyBaseController* nearest = nullptr;
    for (EnemyBaseController* enemy : enemies) {
        // With enemies at distances 8, 3 and 5 and the one at 3 already targeted, the one at 5 is
        // chosen. On a tie the earlier in the list stays.
        if (!Contains(*enemy) && (nearest == nullptr || enemy->DistanceToBase() < nearest->DistanceToBase())) {
            nearest = enemy;
        }
    }
    // Nothing is added when the pack already holds every enemy of the list.
    if (nearest != nullptr) {
        _targets.push_back(nearest);
    }
}

void TargetsPack::Clear()
{
    // The vector keeps its capacity, so refilling the pack needs no new allocation.
    _targets.clear();
    _priorityTarget = nullptr;
}

} // namespace gridhold
