#include "game/towers/EnemyIndex.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gridhold {
namespace {

// Cells per enemy at most, so that a lone straggler far away cannot make the grid huge.
constexpr double CellsPerEnemy = 4.0;
// Lets a small crowd have a useful grid: 10 enemies may use 4 × 10 + 64 = 104 cells.
constexpr double SpareCells = 64.0;
// Also keeps the cell size above zero when the reach and all radii are zero.
constexpr float NarrowestCell = 0.01f;
// A search reads whole rows of cells, so narrow cells cost little and fit the circle better.
constexpr float CellsPerReach = 4.0f;
// Enemies the lists have room for from the first join.
constexpr std::size_t FirstRoom = 64;

} // namespace

void EnemyIndex::MakeRoom(std::size_t enemies)
{
    _slots.reserve(enemies);
    _joinOrders.reserve(enemies);
    _marks.reserve(enemies);
    _freeSlots.reserve(enemies);
    _members.reserve(enemies);
    _packed.reserve(enemies);
    _packedPlaces.reserve(enemies);
    _near.reserve(enemies);
    _unsorted.reserve(enemies);
    _cellOfCandidate.reserve(enemies);
    _cellStarts.reserve(static_cast<std::size_t>(CellsPerEnemy * static_cast<double>(enemies) + SpareCells) + 1);
}

void EnemyIndex::Joined(EnemyBaseController& enemy)
{
    if (_members.size() == _members.capacity()) {
        MakeRoom(std::max(2 * _members.size(), FirstRoom));
    }
    std::uint32_t slot = 0;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
        _joinOrders.push_back(0);
        _marks.push_back(0);
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _slots[slot].Enemy = &enemy;
    _joinOrders[slot] = _nextJoinOrder;
    _members.push_back(slot);
    ++_nextJoinOrder;
}

void EnemyIndex::Left(std::size_t position)
{
    if (position >= _members.size()) {
        return;
    }
    const std::uint32_t slot = _members[position];
    if (_joinOrders[slot] <= _packedThrough) {
        _packed[_slots[slot].Packed].JoinOrder = Gone;
    }
    _slots[slot].Enemy = nullptr;
    _joinOrders[slot] = 0;
    _freeSlots.push_back(slot);
    _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(position));
}

std::size_t EnemyIndex::PositionOf(std::uint64_t joinOrder) const
{
    const std::size_t position = FirstJoinedAfter(joinOrder - 1);
    return position < _members.size() && _joinOrders[_members[position]] == joinOrder ? position : Absent;
}

std::size_t EnemyIndex::FirstJoinedAfter(std::uint64_t joinOrder) const
{
    const auto found = std::upper_bound(_members.begin(), _members.end(), joinOrder,
                                        [this](std::uint64_t order, std::uint32_t slot) { return order < _joinOrders[slot]; });
    return static_cast<std::size_t>(found - _members.begin());
}

EnemyIndex::Candidate EnemyIndex::Describe(const Member& member) const
{
    const EnemyBaseController& enemy = *_slots[member.Slot].Enemy;
    return {enemy.CachedNode().GetPosition(), enemy.CollisionRadius(), member.JoinOrder, member.Slot};
}

// A negative reach counts as 0; a reach of 10 becomes 10.011.
float EnemyIndex::SearchMargin(float reach)
{
    // Rounding in the distance and in the cell arithmetic must never lose an enemy at the edge.
    return std::max(reach, 0.0f) * 1.001f + 0.001f;
}

int EnemyIndex::CellOf(float offset, int cells) const
{
    // The same product places an enemy and bounds a search, so the two always agree.
    const float cell = offset * _cellsPerUnit;
    // Clamped to the grid; written so that NaN lands in the first cell.
    return static_cast<int>(std::min(static_cast<float>(cells - 1), std::max(0.0f, cell)));
}

int EnemyIndex::ColumnOf(float x) const
{
    return CellOf(x - _originX, _columns);
}

int EnemyIndex::RowOf(float y) const
{
    return CellOf(y - _originY, _rows);
}

void EnemyIndex::Build(float reach)
{
    _packedThrough = LastJoinOrder();
    const std::size_t count = _members.size();
    // The lists have room for every member already, so these allocate nothing.
    _unsorted.resize(count);
    _packed.resize(count);
    _packedPlaces.resize(count);
    _near.resize(count);
    _cellOfCandidate.resize(count);
    if (count == 0) {
        _columns = 0;
        _rows = 0;
        return;
    }
    float minX = std::numeric_limits<float>::infinity();
    float maxX = -minX;
    float minY = minX;
    float maxY = -minX;
    _widestRadius = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        Candidate& candidate = _unsorted[i];
        candidate = Describe(MemberAt(i));
        _widestRadius = std::max(_widestRadius, candidate.Radius);
        const engine::Vector3& p = candidate.Position;
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    if (minX > maxX) {
        // No enemy has a place in arithmetic's reach: one cell holds them all.
        minX = maxX = minY = maxY = 0.0f;
    }
    _originX = minX;
    _originY = minY;
    _cellSize = std::max((reach + _widestRadius) / CellsPerReach, NarrowestCell);
    if (!std::isfinite(_cellSize)) {
        _cellSize = std::max(maxX - minX, maxY - minY) + 1.0f;
    }
    const double allowed = CellsPerEnemy * static_cast<double>(count) + SpareCells;
    double columns = 0.0;
    double rows = 0.0;
    while (true) {
        columns = std::floor(static_cast<double>(maxX - minX) / _cellSize) + 1.0;
        rows = std::floor(static_cast<double>(maxY - minY) / _cellSize) + 1.0;
        if (columns * rows <= allowed) {
            break;
        }
        _cellSize *= 2.0f;
    }
    _cellsPerUnit = 1.0f / _cellSize;
    _columns = static_cast<int>(columns);
    _rows = static_cast<int>(rows);

    // A counting sort by cell: each cell's count, then each cell's end, which the placing below
    // walks down to the cell's start, last candidate first so that a cell keeps the list's order.
    const std::size_t cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    // Grown by resizing, which keeps room to spare, as the field's extent changes.
    _cellStarts.resize(std::max(_cellStarts.size(), cells + 1));
    std::fill(_cellStarts.begin(), _cellStarts.begin() + static_cast<std::ptrdiff_t>(cells), 0u);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector3& p = _unsorted[i].Position;
        const std::size_t cell = static_cast<std::size_t>(RowOf(p.y)) * static_cast<std::size_t>(_columns) +
                                 static_cast<std::size_t>(ColumnOf(p.x));
        _cellOfCandidate[i] = static_cast<std::uint32_t>(cell);
        ++_cellStarts[cell];
    }
    for (std::size_t cell = 1; cell < cells; ++cell) {
        _cellStarts[cell] += _cellStarts[cell - 1];
    }
    _cellStarts[cells] = static_cast<std::uint32_t>(count);
    for (std::size_t i = count; i-- > 0;) {
        const Candidate& candidate = _unsorted[i];
        const std::uint32_t packed = --_cellStarts[_cellOfCandidate[i]];
        _packed[packed] = candidate;
        _packedPlaces[packed] = candidate.Position.XY();
        _slots[candidate.Slot].Packed = packed;
    }
}

} // namespace gridhold
