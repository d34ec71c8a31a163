#include "game/towers/IndexedReachPasses.h"

#include "engine/scene/Node.h"
#include "game/towers/PenetrativeBulletController.h"
#include "game/towers/TowerBaseController.h"

#include <algorithm>

namespace gridhold {
namespace {

bool EarlierJoin(const ReachSet::Entry& a, const ReachSet::Entry& b)
{
    return a.JoinOrder < b.JoinOrder;
}

// How far past its radius an enemy is: the same arithmetic as a walk over every pair.
float Reach(const engine::Vector3& from, const engine::Vector3& position, float radius)
{
    return engine::Vector3::Distance(from, position) - radius;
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
}

void IndexedReachPasses::BulletReset(PenetrativeBulletController& bullet)
{
    bullet.InReach().Clear();
}

void IndexedReachPasses::RangePass(Layer layer, const Towers& towers, const Enemies&)
{
    EnemyIndex& index = IndexOf(layer);
    float widest = 0.0f;
    for (const TowerBaseController* tower : towers) {
        widest = std::max(widest, tower->Range());
    }
    index.Build(widest);
    // The count is read again each time: a call may remove a tower.
    for (std::size_t t = 0; t < towers.size(); ++t) {
        MeetTower(*towers[t], index);
    }
}

void IndexedReachPasses::CollisionPass(const Bullets& bullets, const Enemies&)
{
    EnemyIndex& index = IndexOf(Layer::Surface);
    float widest = 0.0f;
    for (const PenetrativeBulletController* bullet : bullets) {
        widest = std::max(widest, bullet->BulletRadius());
    }
    index.Build(widest);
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
    std::sort(_inside.begin(), _inside.end(), EarlierJoin);
}

void IndexedReachPasses::FindChanges(const EnemyIndex& index, const ReachSet& kept)
{
    _changes.clear();
    const std::vector<ReachSet::Entry>& before = kept.Entries();
    auto was = before.begin();
    auto now = _inside.begin();
    while (was != before.end() || now != _inside.end()) {
        if (now == _inside.end() || (was != before.end() && was->JoinOrder < now->JoinOrder)) {
            // An enemy that has left the registry leaves no call behind.
            if (index.IsPresent(*was)) {
                _changes.push_back({*was, false});
            }
            ++was;
        } else if (was == before.end() || now->JoinOrder < was->JoinOrder) {
            _changes.push_back({*now, true});
            ++now;
        } else {
            ++was;
            ++now;
        }
    }
}

void IndexedReachPasses::Keep(const ReachSet::Entry& enemy)
{
    const auto place = std::lower_bound(_next.begin(), _next.end(), enemy, EarlierJoin);
    if (place == _next.end() || place->JoinOrder != enemy.JoinOrder) {
        _next.insert(place, enemy);
    }
}

void IndexedReachPasses::Drop(const ReachSet::Entry& enemy)
{
    const auto place = std::lower_bound(_next.begin(), _next.end(), enemy, EarlierJoin);
    if (place != _next.end() && place->JoinOrder == enemy.JoinOrder) {
        _next.erase(place);
    }
}

void IndexedReachPasses::MeetTower(TowerBaseController& tower, EnemyIndex& index)
{
    const engine::Vector3 from = tower.CachedNode().GetPosition();
    const float range = tower.Range();
    FindInside(index, from, range);
    FindChanges(index, tower.InReach());
    _next.assign(_inside.begin(), _inside.end());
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
    for (std::size_t position = std::max(cursor, index.FirstJoinedAfter(joinedBefore)); position < index.Count(); ++position) {
        const EnemyIndex::Member member = index.MemberAt(position);
        EnemyBaseController& enemy = index.EnemyIn(member.Slot);
        if (Reach(from, enemy.CachedNode().GetPosition(), enemy.CollisionRadius()) <= range) {
            _next.push_back({member.JoinOrder, member.Slot});
            tower.EnterCollision(enemy);
        }
    }
    tower.InReach().Assign(_next);
}

void IndexedReachPasses::MeetBullet(PenetrativeBulletController& bullet, EnemyIndex& index)
{
    const engine::Vector3 from = bullet.CachedNode().GetPosition();
    FindInside(index, from, bullet.BulletRadius());
    FindChanges(index, bullet.InReach());
    // Walking down the list, the first two new contacts are entered; the others are found again.
    const Change* first = nullptr;
    const Change* second = nullptr;
    for (auto change = _changes.rbegin(); change != _changes.rend() && second == nullptr; ++change) {
        if (change->Enters) {
            (first == nullptr ? first : second) = &*change;
        }
    }
    _next.clear();
    auto change = _changes.begin();
    for (const ReachSet::Entry& touching : _inside) {
        while (change != _changes.end() && change->Enemy.JoinOrder < touching.JoinOrder) {
            ++change;
        }
        const bool isNew = change != _changes.end() && change->Enemy.JoinOrder == touching.JoinOrder;
        if (!isNew || &*change == first || &*change == second) {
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
    if (firstEnemy == nullptr) {
        return;
    }
    if (secondEnemy == nullptr) {
        bullet.EnterCollision(*firstEnemy);
        return;
    }
    const engine::Vector3 previous = bullet.PreviousPoint();
    const bool firstIsNearer = engine::Vector3::Distance(previous, firstEnemy->CachedNode().GetPosition()) <
                               engine::Vector3::Distance(previous, secondEnemy->CachedNode().GetPosition());
    EnemyBaseController& nearer = firstIsNearer ? *firstEnemy : *secondEnemy;
    EnemyBaseController& farther = firstIsNearer ? *secondEnemy : *firstEnemy;
    if (!bullet.EnterCollision(nearer)) {
        bullet.EnterCollision(farther);
    }
}

} // namespace gridhold
