#pragma once

#include "engine/core/Vector.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/towers/ReachSet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridhold {

// One enemy list of the units registry seen by the range and collision passes. Every enemy gets a
// slot for as long as it is in the list, and a join number that grows with every join, so the
// list's order is the order of join numbers. Before a pass the positions are packed into a uniform
// grid; a search reads only the cells around the point, then the enemies that joined since.
class EnemyIndex {
public:
    static constexpr std::size_t Absent = static_cast<std::size_t>(-1);

    struct Member {
        std::uint64_t JoinOrder = 0;
        std::uint32_t Slot = 0;
    };

    struct Candidate {
        engine::Vector3 Position;
        float Radius = 0.0f;
        std::uint64_t JoinOrder = 0;
        std::uint32_t Slot = 0;
    };

    // The registry appended this enemy to its list, or removed the one at `position`.
    void Joined(EnemyBaseController& enemy);
    void Left(std::size_t position);

    std::size_t Count() const { return _members.size(); }
    Member MemberAt(std::size_t position) const { return MemberIn(_members[position]); }
    EnemyBaseController& EnemyIn(std::uint32_t slot) const { return *_slots[slot].Enemy; }
    bool IsPresent(const ReachSet::Entry& entry) const { return _joinOrders[entry.Slot] == entry.JoinOrder; }
    // A number per slot that the passes use to compare sets without sorting them.
    std::uint64_t& MarkOf(std::uint32_t slot) { return _marks[slot]; }
    std::uint64_t LastJoinOrder() const { return _nextJoinOrder - 1; }
    // Place in the list of the enemy with this join number; Absent once it has left.
    std::size_t PositionOf(std::uint64_t joinOrder) const;
    // Place in the list of the first enemy that joined after this join number.
    std::size_t FirstJoinedAfter(std::uint64_t joinOrder) const;

    // Packs the present enemies into cells a fraction of `reach` plus the widest enemy radius
    // wide, for searches of about that reach.
    void Build(float reach);

    // Every present enemy whose centre may be within `reach` plus its own radius of `point` in
    // the map's plane: all of those, and some more.
    template <typename Visit>
    void ForEachNear(engine::Vector2 point, float reach, Visit visit) const
    {
        if (_columns > 0) {
            // Plainly beyond in the map's plane even past the widest radius, with room for
            // rounding: the exact test, which also counts the height, could not pass.
            const float limit = reach + _widestRadius;
            const float limitSquared = limit * limit * 1.0001f + 1e-6f;
            const float margin = SearchMargin(limit);
            const int left = ColumnOf(point.x - margin);
            const int right = ColumnOf(point.x + margin);
            const int bottom = RowOf(point.y - margin);
            const int top = RowOf(point.y + margin);
            for (int row = bottom; row <= top; ++row) {
                const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns);
                const std::uint32_t begin = _cellStarts[rowStart + static_cast<std::size_t>(left)];
                const std::uint32_t end = _cellStarts[rowStart + static_cast<std::size_t>(right) + 1];
                // Without a branch per place, which would be mispredicted about every other
                // time: the near ones are noted first, then visited.
                std::uint32_t near = 0;
                for (std::uint32_t i = begin; i < end; ++i) {
                    const float dx = _packedPlaces[i].x - point.x;
                    const float dy = _packedPlaces[i].y - point.y;
                    _near[near] = i;
                    near += dx * dx + dy * dy <= limitSquared ? 1u : 0u;
                }
                for (std::uint32_t n = 0; n < near; ++n) {
                    const Candidate& candidate = _packed[_near[n]];
                    if (candidate.JoinOrder != Gone) {
                        visit(candidate);
                    }
                }
            }
        }
        if (!_members.empty() && _joinOrders[_members.back()] > _packedThrough) {
            for (std::size_t position = FirstJoinedAfter(_packedThrough); position < _members.size(); ++position) {
                visit(Describe(MemberAt(position)));
            }
        }
    }

private:
    struct Slot {
        EnemyBaseController* Enemy = nullptr;
        // Where the enemy lies in `_packed`, if it was there at the last packing.
        std::uint32_t Packed = 0;
    };

    // The join number of a packed enemy that has left since: no enemy has it, and a search reads
    // it where it reads the position, not in the enemy's slot.
    static constexpr std::uint64_t Gone = 0;

    // Every list that holds an entry per enemy gets room for this many at once (twice the
    // largest crowd so far), so a crowd larger than ever before seldom allocates.
    void MakeRoom(std::size_t enemies);
    Candidate Describe(const Member& member) const;
    Member MemberIn(std::uint32_t slot) const { return {_joinOrders[slot], slot}; }
    static float SearchMargin(float reach);
    int ColumnOf(float x) const;
    int RowOf(float y) const;
    int CellOf(float offset, int cells) const;

    std::vector<Slot> _slots;
    // Apart from the slots, so that comparing sets reads small dense arrays: each slot's
    // enemy's join number (0 while the slot is free) and mark.
    std::vector<std::uint64_t> _joinOrders;
    std::vector<std::uint64_t> _marks;
    std::vector<std::uint32_t> _freeSlots;
    // The members' slots, in the registry's order: only the slot, so that a leave moves a
    // quarter of what it would with the join numbers alongside.
    std::vector<std::uint32_t> _members;
    std::uint64_t _nextJoinOrder = 1;

    // The grid: cells row by row, each cell's candidates contiguous in `_packed`, their places in
    // the map's plane alone in `_packedPlaces`, which a search reads first.
    std::vector<Candidate> _packed;
    std::vector<engine::Vector2> _packedPlaces;
    // Scratch of a search: the places of one row that are near enough.
    mutable std::vector<std::uint32_t> _near;
    std::vector<Candidate> _unsorted;
    std::vector<std::uint32_t> _cellStarts;
    std::vector<std::uint32_t> _cellOfCandidate;
    std::uint64_t _packedThrough = 0;
    float _originX = 0.0f;
    float _originY = 0.0f;
    float _cellSize = 1.0f;
    float _cellsPerUnit = 1.0f;
    float _widestRadius = 0.0f;
    int _columns = 0;
    int _rows = 0;
};

} // namespace gridhold
