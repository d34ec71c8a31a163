#include "game/towers/IndexedReachPasses.h"

#include "engine/scene/Node.h"
#include "game/towers/PenetrativeBulletController.h"
#include "game/towers/TowerBaseController.h"

#include <algorithm>

namespace gridhold {
namespace {

// How far past its radius an enemy is: the same arithmetic as a walk over every pair.
float Reach(const engine::Vector3& from, const engine::Vector3& position, float radius)
{
    return engine::Vector3::Distance(from, position) - radius;
}

float WidestRange(const ReachPasses::Towers& towers)
{
    float widest = 0.0f;
    for (const TowerBaseController* tower : towers) {
        widest = std::max(widest, tower->Range());
    }
    return widest;
}

} // namespace

void IndexedReachPasses::EnemyJoined(Layer layer, EnemyBaseController& enemy)
{
    IndexOf(layer).Joined(enemy);
}

void IndexedReachPasses::EnemyLeft(Layer layer, std::size_t position)
{
    IndexOf(layer).Left(position);
}

void IndexedReachPasses::TowerJoined(Layer, TowerBaseController& tower)
{
    tower.InReach().Clear();
    tower.InReach().Reserve(_roomInRange);
}

void IndexedReachPasses::BulletReset(PenetrativeBulletController& bullet)
{
    bullet.InReach().Clear();
}

void IndexedReachPasses::Run(const Battle& battle)
{
    // Nothing moves during the passes, so one packing of each layer serves all of them.
    EnemyIndex& surface = IndexOf(Layer::Surface);
    EnemyIndex& air = IndexOf(Layer::Air);
    surface.Build(WidestRange(battle.SurfaceTowers));
    air.Build(WidestRange(battle.AirTowers));
    // A search finds at most every enemy of its layer.
    const std::size_t most = std::max(surface.Count(), air.Count());
    ReserveWithRoom(_inside, most);
    ReserveWithRoom(_next, most);
    ReserveWithRoom(_changes, 2 * most);
    RangePass(surface, battle.SurfaceTowers);
    RangePass(air, battle.AirTowers);
    CollisionPass(surface, battle.PiercingBullets);
    if (_roomGrew) {
        // One tower's range held more than ever: every tower gets that room now, so that the
        // others need not grow one by one as the crowd reaches them.
        for (const Towers* towers : {&battle.SurfaceTowers, &battle.AirTowers}) {
            for (TowerBaseController* tower : *towers) {
                tower->InReach().Reserve(_roomInRange);
            }
        }
        _roomGrew = false;
    }
}

void IndexedReachPasses::RangePass(EnemyIndex& index, const Towers& towers)
{
    // The count is read again each time: a call may remove a tower.
    for (std::size_t t = 0; t < towers.size(); ++t) {
        MeetTower(*towers[t], index);
    }
}

void IndexedReachPasses::CollisionPass(EnemyIndex& index, const Bullets& bullets)
{
    for (std::size_t b = bullets.size(); b-- > 0;) {
        if (b < bullets.size()) {
            MeetBullet(*bullets[b], index);
        }
    }
}

void IndexedReachPasses::FindInside(const EnemyIndex& index, engine::Vector3 from, float reach)
{
    _inside.clear();
    index.ForEachNear(from.XY(), reach, [&](const EnemyIndex::Candidate& candidate) {
        if (Reach(from, candidate.Position, candidate.Radius) <= reach) {
            _inside.push_back({candidate.JoinOrder, candidate.Slot});
        }
    });
}

void IndexedReachPasses::FindChanges(EnemyIndex& index, const ReachSet& kept)
{
    _changes.clear();
    _marks = {_marks.Dropped + 1, _marks.Dropped + 2, _marks.Dropped + 3};
    std::size_t present = 0;
    for (const ReachSet::Entry& enemy : kept.Entries()) {
        // An enemy that has left the registry leaves no call behind.
        if (index.IsPresent(enemy)) {
            index.MarkOf(enemy.Slot) = _marks.Kept;
            ++present;
        }
    }
    std::size_t stayed = 0;
    for (const ReachSet::Entry& enemy : _inside) {
        std::uint64_t& mark = index.MarkOf(enemy.Slot);
        if (mark == _marks.Kept) {
            mark = _marks.Stayed;
            ++stayed;
        } else {
            _changes.push_back({enemy, true});
        }
    }
    // Usually every present enemy kept was found again, and none has gone out.
    if (stayed != present) {
        for (const ReachSet::Entry& enemy : kept.Entries()) {
            if (index.IsPresent(enemy) && index.MarkOf(enemy.Slot) == _marks.Kept) {
                _changes.push_back({enemy, false});
            }
        }
    }
    std::sort(_changes.begin(), _changes.end(),
              [](const Change& a, const Change& b) { return a.Enemy.JoinOrder < b.Enemy.JoinOrder; });
}

bool IndexedReachPasses::Unchanged(const ReachSet& kept) const
{
    // Every kept entry was found again, and none is of an enemy that has left: no call to make,
    // and the kept set is already what this pass would keep.
    return _changes.empty() && kept.Size() == _inside.size();
}

void IndexedReachPasses::Keep(const ReachSet::Entry& enemy)
{
    if (std::none_of(_next.begin(), _next.end(), [&enemy](const ReachSet::Entry& kept) { return kept.JoinOrder == enemy.JoinOrder; })) {
        _next.push_back(enemy);
    }
}

void IndexedReachPasses::Drop(const ReachSet::Entry& enemy)
{
    std::erase_if(_next, [&enemy](const ReachSet::Entry& kept) { return kept.JoinOrder == enemy.JoinOrder; });
}

void IndexedReachPasses::MeetTower(TowerBaseController& tower, EnemyIndex& index)
{
    const engine::Vector3 from = tower.CachedNode().GetPosition();
    const float range = tower.Range();
    FindInside(index, from, range);
    FindChanges(index, tower.InReach());
    if (Unchanged(tower.InReach())) {
        return;
    }
    AssignWithRoom(_next, _inside);
    const std::uint64_t joinedBefore = index.LastJoinOrder();
    // The list position the walk by positions would visit next.
    std::size_t cursor = 0;
    for (const Change& change : _changes) {
        const std::size_t position = index.PositionOf(change.Enemy.JoinOrder);
        if (position == EnemyIndex::Absent) {
            continue;
        }
        if (position < cursor) {
            // Passed over after a removal: its side stays as it was until the next step.
            change.Enters ? Drop(change.Enemy) : Keep(change.Enemy);
            continue;
        }
        cursor = position + 1;
        EnemyBaseController& enemy = index.EnemyIn(change.Enemy.Slot);
        if (change.Enters) {
            tower.EnterCollision(enemy);
        } else {
            tower.ExitCollision(enemy);
        }
    }
    // Enemies added by the calls above come last in the list and were outside every range.
    const std::size_t firstAdded = index.LastJoinOrder() == joinedBefore ? index.Count() : index.FirstJoinedAfter(joinedBefore);
    for (std::size_t position = std::max(cursor, firstAdded); position < index.Count(); ++position) {
        const EnemyIndex::Member member = index.MemberAt(position);
        EnemyBaseController& enemy = index.EnemyIn(member.Slot);
        if (Reach(from, enemy.CachedNode().GetPosition(), enemy.CollisionRadius()) <= range) {
            _next.push_back({member.JoinOrder, member.Slot});
            tower.EnterCollision(enemy);
        }
    }
    if (_next.size() > _roomInRange) {
        _roomInRange = 2 * _next.size();
        _roomGrew = true;
    }
    tower.InReach().Assign(_next);
}

void IndexedReachPasses::MeetBullet(PenetrativeBulletController& bullet, EnemyIndex& index)
{
    const engine::Vector3 from = bullet.CachedNode().GetPosition();
    FindInside(index, from, bullet.BulletRadius());
    FindChanges(index, bullet.InReach());
    if (Unchanged(bullet.InReach())) {
        return;
    }
    // Walking down the list, the first two new contacts are entered; the others are found again.
    const Change* first = nullptr;
    const Change* second = nullptr;
    for (auto change = _changes.rbegin(); change != _changes.rend() && second == nullptr; ++change) {
        if (change->Enters) {
            (first == nullptr ? first : second) = &*change;
        }
    }
    for (const Change& change : _changes) {
        if (change.Enters && &change != first && &change != second) {
            index.MarkOf(change.Enemy.Slot) = _marks.Dropped;
        }
    }
    _next.clear();
    for (const ReachSet::Entry& touching : _inside) {
        if (index.MarkOf(touching.Slot) != _marks.Dropped) {
            _next.push_back(touching);
        }
    }
    bullet.InReach().Assign(_next);
    EnemyBaseController* const firstEnemy = first != nullptr ? &index.EnemyIn(first->Enemy.Slot) : nullptr;
    EnemyBaseController* const secondEnemy = second != nullptr ? &index.EnemyIn(second->Enemy.Slot) : nullptr;
    for (auto left = _changes.rbegin(); left != _changes.rend(); ++left) {
        if (!left->Enters) {
            bullet.ExitCollision(index.EnemyIn(left->Enemy.Slot));
        }
    }
    if (firstEnemy != nullptr) {
        EnterNearerFirst(bullet, *firstEnemy, secondEnemy);
    }
}

} // namespace gridhold
