#pragma once

#include <nlohmann/json.hpp>

namespace gridhold::test {

// Tower units with round statistics for the tower tests. Every level is bought unless its
// research price is set.
struct TestTowerUnits {
    static nlohmann::json Modifier(const char* type, float value);

    // gun_1: range 3 (×1.2 on high ground), 10 damage at 60 shots a minute, one barrel;
    // gun_2 (open): range 3.5 (×1.5), 12.5 damage at 90, two barrels;
    // gun_3 (research price 25, so closed): range 4, 20 damage at 60, a piercing barrel that
    // passes 3 enemies. Bullets fly 10 units a second.
    static nlohmann::json Gun();
    // radar_1 boosts by 10 %, radar_2 (open) by 25 %; both reach 3 units.
    static nlohmann::json Radar();
    // laser_1: 20 damage a second to 2 targets within 3 units, a mark of 1.5 for 0.1 s.
    static nlohmann::json Laser();
    // tesla_1: 10 damage a second to 2 targets within 3 units, slowing to 0.5 for 1 s.
    static nlohmann::json Tesla();
    // freeze_1 slows by 25 %, freeze_2 by 40 %, freeze_3 by 60 %, all within 3 units.
    static nlohmann::json Freeze();
};

} // namespace gridhold::test
