/*
 * Finds who is in reach of whom by comparing every pair, and reports only the changes. Each tower
 * or piercing bullet owns a row of flags, one per enemy of its layer, that remembers what the last
 * pass saw. The flags match enemies by position, so EnemyJoined and EnemyLeft must mirror each
 * change to the enemy lists before a pass reads them again.
 */
#include "PlainReachPasses.h"

#include "engine/scene/Node.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/towers/PenetrativeBulletController.h"
#include "game/towers/TowerBaseController.h"

namespace gridhold::bench {
namespace {

float Reach(const engine::Vector3& from, const EnemyBaseController& enemy)
{
    return engine::Vector3::Distance(from, enemy.CachedNode().GetPosition()) - enemy.CollisionRadius();
}

std::size_t IndexOf(ReachPasses::Layer layer)
{
    return static_cast<std::size_t>(layer);
}

} // namespace

void PlainReachPasses::EnemyJoined(Layer layer, EnemyBaseController&)
{
    for (auto& [owner, flags] : _flags[IndexOf(layer)]) {
        // The new flag goes last, which fits only if the enemy was also added at the end of its
        // list.
        flags.push_back(0);
    }
    ++_enemyCounts[IndexOf(layer)];
}

void PlainReachPasses::EnemyLeft(Layer layer, std::size_t position)
{
    // Every owner drops the same entry, so the flags after it stay with their enemies.
    for (auto& [owner, flags] : _flags[IndexOf(layer)]) {
        flags.erase(flags.begin() + static_cast<std::ptrdiff_t>(position));
    }
    --_enemyCounts[IndexOf(layer)];
}

void PlainReachPasses::TowerJoined(Layer layer, TowerBaseController& tower)
{
    // Also clears the row of a tower that the pool reuses, so enemies already in range are
    // reported as entering.
    _flags[IndexOf(layer)][&tower].assign(_enemyCounts[IndexOf(layer)], 0);
}

void PlainReachPasses::BulletReset(PenetrativeBulletController& bullet)
{
    // A new flight starts in contact with nothing, so it can hit enemies that the last one passed
    // through.
    _flags[IndexOf(Layer::Surface)][&bullet].assign(_enemyCounts[IndexOf(Layer::Surface)], 0);
}

void PlainReachPasses::Run(const Battle& battle)
{
    RangePass(Layer::Surface, battle.SurfaceTowers, battle.SurfaceEnemies);
    RangePass(Layer::Air, battle.AirTowers, battle.AirEnemies);
    CollisionPass(battle.PiercingBullets, battle.SurfaceEnemies);
}

void PlainReachPasses::RangePass(Layer layer, const Towers& towers, const Enemies& enemies)
{
    for (std::size_t t = 0; t < towers.size(); ++t) {
        TowerBaseController& tower = *towers[t];
        Flags& inside = _flags[IndexOf(layer)][&tower];
        const engine::Vector3 towerPosition = tower.CachedNode().GetPosition();
        // The enemy count is read again each time: a call may remove an enemy.
        for (std::size_t j = 0; j < enemies.size(); ++j) {
            EnemyBaseController& enemy = *enemies[j];
            const bool inRange = Reach(towerPosition, enemy) <= tower.Range();
            if (inRange == (inside[j] != 0)) {
                continue;
            }
            // Set before the call, because the call may remove an enemy and leave j pointing at
            // another one's flag.
            inside[j] = inRange ? 1 : 0;
            if (inRange) {
                tower.EnterCollision(enemy);
            } else {
                tower.ExitCollision(enemy);
            }
        }
    }
}

void PlainReachPasses::CollisionPass(const Bullets& bullets, const Enemies& enemies)
{
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    for (std::size_t b = bullets.size(); b-- > 0;) {
        // A hit can take bullets off the list: if five become three while b is 4, then 3 is
        // skipped and the pass goes on at 2.
        if (b >= bullets.size()) {
            continue;
        }
        PenetrativeBulletController& bullet = *bullets[b];
        Flags& inside = _flags[IndexOf(Layer::Surface)][&bullet];
        const engine::Vector3 bulletPosition = bullet.CachedNode().GetPosition();
        std::size_t first = None;
        std::size_t second = None;
        for (std::size_t j = enemies.size(); j-- > 0;) {
            if (j >= enemies.size()) {
                continue;
            }
            const bool inContact = Reach(bulletPosition, *enemies[j]) <= bullet.BulletRadius();
            // At most two new contacts are taken per bullet and pass. A third keeps its flag at 0,
            // so the next pass reports it if the two still touch.
            if (inContact && inside[j] == 0) {
                if (first == None) {
                    first = j;
                    inside[j] = 1;
                } else if (second == None) {
                    second = j;
                    inside[j] = 1;
                }
            } else if (!inContact && inside[j] != 0) {
                inside[j] = 0;
                bullet.ExitCollision(*enemies[j]);
            }
        }
        if (first == None) {
            continue;
        }
        // Held by pointer: a hit may kill an enemy and shift the indices of the others.
        EnemyBaseController* const firstEnemy = enemies[first];
        if (second == None) {
            bullet.EnterCollision(*firstEnemy);
            continue;
        }
        EnemyBaseController* const secondEnemy = enemies[second];
        // Read before any hit is reported, as a hit may send this very bullet off on a new flight.
        const engine::Vector3 previous = bullet.PreviousPoint();
        const bool firstIsNearer = engine::Vector3::Distance(previous, firstEnemy->CachedNode().GetPosition()) <
                                   engine::Vector3::Distance(previous, secondEnemy->CachedNode().GetPosition());
        EnemyBaseController& nearer = firstIsNearer ? *firstEnemy : *secondEnemy;
        EnemyBaseController& farther = firstIsNearer ? *secondEnemy : *firstEnemy;
        // The farther enemy is spared when the nearer one ended the flight, for instance as a
        // BenchPiercer's third hit.
        if (!bullet.EnterCollision(nearer)) {
            bullet.EnterCollision(farther);
        }
    }
}

} // namespace gridhold::bench
