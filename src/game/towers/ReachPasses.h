#pragma once

#include <cstddef>
#include <vector>

namespace gridhold {

class EnemyBaseController;
class PenetrativeBulletController;
class TowerBaseController;

// The two passes that end the units registry's fixed step: the range pass tells every active
// tower which enemies of its layer entered and left its range, and the collision pass tells every
// piercing bullet which surface enemies it touched and left. Both keep what they saw at the last
// pass, so the registry reports every join and leave of an enemy, a tower or a bullet to them.
class ReachPasses {
public:
    using Towers = std::vector<TowerBaseController*>;
    using Enemies = std::vector<EnemyBaseController*>;
    using Bullets = std::vector<PenetrativeBulletController*>;

    // Aircraft meet only anti-air towers; everything else is on the surface.
    enum class Layer { Surface, Air };

    ReachPasses() = default;
    ReachPasses(const ReachPasses&) = delete;
    ReachPasses& operator=(const ReachPasses&) = delete;
    virtual ~ReachPasses() = default;

    // The registry appended `enemy` to its layer's list, or removed the one at `position`.
    virtual void EnemyJoined(Layer layer, EnemyBaseController& enemy) = 0;
    virtual void EnemyLeft(Layer layer, std::size_t position) = 0;
    // A tower that joins has every enemy outside its range; a bullet that joins or leaves starts
    // clean.
    virtual void TowerJoined(Layer layer, TowerBaseController& tower) = 0;
    virtual void BulletReset(PenetrativeBulletController& bullet) = 0;

    // The registry's lists at the end of a fixed step, once every unit has moved.
    struct Battle {
        const Towers& SurfaceTowers;
        const Enemies& SurfaceEnemies;
        const Towers& AirTowers;
        const Enemies& AirEnemies;
        const Bullets& PiercingBullets;
    };

    // The range pass of the surface, then of the air: towers in their list's order, each meeting
    // the layer's enemies in theirs. Then the collision pass: bullets from the last to the first,
    // each meeting the surface enemies from the last to the first; it leaves those it no longer
    // touches, and enters at most two new ones per step, the nearer to where it came from first;
    // further new contacts wait for the next step.
    virtual void Run(const Battle& battle) = 0;
};

} // namespace gridhold
