#pragma once

#include <string>
#include <vector>

namespace gridhold {

class IEnemyWaveCounts;
class Side;

// What the units pool preloads, pool by pool: template ids with their start sizes, in the order
// the pools build them.
struct UnitsPoolPlan {
    struct Entry {
        std::string Template;
        int Preload = 0;

        bool operator==(const Entry&) const = default;
    };

    std::vector<Entry> Towers;
    std::vector<Entry> Bullets;
    std::vector<Entry> Abilities;
    std::vector<Entry> Boosters;
    std::vector<Entry> Enemies;

    // Every defence unit's tower and the bullets it fires (a bullet fired by several units adds
    // their amounts), every ability and booster, and every enemy of every enemy set, sized by
    // how many of it one wave of the scenario can have walking at once.
    static UnitsPoolPlan ForSide(const Side& side, const IEnemyWaveCounts& scenario);
};

} // namespace gridhold
