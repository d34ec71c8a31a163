#pragma once

#include <cstddef>
#include <vector>

namespace gridhold {

class EnemyBaseController;
class ITarget;

// The bounded set of targets a multi-target tower (laser, Tesla) hits every step, in insertion
// order, with at most one forced target among them.
class TargetsPack {
public:
    // Room for this many targets, so that filling the pack allocates nothing.
    void Reserve(std::size_t capacity) { _targets.reserve(capacity); }

    int MaxSize() const { return _maxSize; }
    // The pack is not trimmed when the size shrinks.
    void SetMaxSize(int maxSize) { _maxSize = maxSize; }
    int Count() const { return static_cast<int>(_targets.size()); }
    const std::vector<ITarget*>& CurrentTargets() const { return _targets; }
    ITarget* PriorityTarget() const { return _priorityTarget; }
    bool HasPriorityTarget() const { return _priorityTarget != nullptr; }

    bool CanAddNewTarget() const { return Count() < _maxSize; }
    bool Contains(const ITarget& target) const;
    // Appends a target that is not in the pack yet while there is room.
    void AddNewTarget(ITarget& target);
    void RemoveTarget(const ITarget& target);
    // The forced target joins the pack (making room when it is full) and becomes the priority.
    void AddPriorityTarget(ITarget& target);
    void RemovePriorityTarget();
    // Makes room: a target that is not an enemy goes first; otherwise the enemy nearest to the
    // base, the earlier of two at the same distance.
    void RemoveLowPriorityTarget();
    // Fills one free slot with the enemy of the list nearest to the base that is not targeted yet.
    void AddNewTargetFromList(const std::vector<EnemyBaseController*>& enemies);
    void Clear();

private:
    int _maxSize = 1;
    std::vector<ITarget*> _targets;
    ITarget* _priorityTarget = nullptr;
};

} // namespace gridhold
