#pragma once

#include "game/towers/ReachPasses.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace gridhold::bench {

// The passes as they were first written: every tower (bullet) against every enemy of its layer,
// with one flag per pair kept in the registry's list order and shifted on every removal. The
// reference the indexed passes are timed against and must agree with, call for call.
class PlainReachPasses final : public ReachPasses {
public:
    void EnemyJoined(Layer layer, EnemyBaseController& enemy) override;
    void EnemyLeft(Layer layer, std::size_t position) override;
    void TowerJoined(Layer layer, TowerBaseController& tower) override;
    void BulletReset(PenetrativeBulletController& bullet) override;
    void Run(const Battle& battle) override;

private:
    void RangePass(Layer layer, const Towers& towers, const Enemies& enemies);
    void CollisionPass(const Bullets& bullets, const Enemies& enemies);

    using Flags = std::vector<std::uint8_t>;

    // Whether each enemy of the layer was inside the tower's (bullet's) reach at the last pass.
    std::array<std::unordered_map<const void*, Flags>, 2> _flags;
    std::array<std::size_t, 2> _enemyCounts {};
};

} // namespace gridhold::bench
