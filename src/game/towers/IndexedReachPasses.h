#pragma once

#include "game/towers/EnemyIndex.h"
#include "game/towers/ReachPasses.h"
#include "game/towers/ReachSet.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gridhold {

// The passes on a grid of the enemies' positions: a tower (a bullet) reads only the cells around
// it, and compares what it finds with the set it kept from the last pass, so a step costs about
// what is near each tower rather than every tower times every enemy. The calls and their order
// are those of comparing every pair: changes go out in the list's order (the bullets', reversed),
// an enemy removed by a call is not visited again, one added is visited at the end, and when a
// call removes enemies before the one being visited, the next ones wait for the following step
// exactly as a walk by list position would leave them.
class IndexedReachPasses final : public ReachPasses {
public:
    void EnemyJoined(Layer layer, EnemyBaseController& enemy) override;
    void EnemyLeft(Layer layer, std::size_t position) override;
    void TowerJoined(Layer layer, TowerBaseController& tower) override;
    void BulletReset(PenetrativeBulletController& bullet) override;
    void Run(const Battle& battle) override;

private:
    struct Change {
        ReachSet::Entry Enemy;
        bool Enters = false;
    };

    EnemyIndex& IndexOf(Layer layer) { return _indexes[static_cast<std::size_t>(layer)]; }
    void RangePass(EnemyIndex& index, const Towers& towers);
    void CollisionPass(EnemyIndex& index, const Bullets& bullets);
    void MeetTower(TowerBaseController& tower, EnemyIndex& index);
    void MeetBullet(PenetrativeBulletController& bullet, EnemyIndex& index);
    // Fills `_inside` with the enemies within `reach` of `from` (past their radius).
    void FindInside(const EnemyIndex& index, engine::Vector3 from, float reach);
    // Compares the kept set with `_inside` by marking slots: the enemies still present that
    // changed side, in join order.
    void FindChanges(EnemyIndex& index, const ReachSet& kept);
    // After FindChanges: the comparison found nothing to tell or to keep differently.
    bool Unchanged(const ReachSet& kept) const;
    void Keep(const ReachSet::Entry& enemy);
    void Drop(const ReachSet::Entry& enemy);

    // Fresh slot marks for each comparison: kept from the last pass, found again, and (for a
    // bullet) new contacts left for the next step.
    struct Marks {
        std::uint64_t Kept = 0;
        std::uint64_t Stayed = 0;
        std::uint64_t Dropped = 0;
    };

    std::array<EnemyIndex, 2> _indexes;
    Marks _marks;
    // Scratch storage, kept between passes so that a step allocates nothing.
    std::vector<ReachSet::Entry> _inside;
    std::vector<ReachSet::Entry> _next;
    std::vector<Change> _changes;
    // Room in every tower's set: twice the most enemies a range has held, and at first more than
    // a range holds in a crowded battle, so that a set seldom grows.
    std::size_t _roomInRange = 64;
    bool _roomGrew = false;
};

} // namespace gridhold
