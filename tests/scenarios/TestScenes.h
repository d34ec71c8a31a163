#pragma once

#include "LevelHarness.h"

#include "content/scenes/LevelScene.h"

#include <string>
#include <vector>

namespace gridhold::test {

// Small scenes and test enemies for the battlefield's rules.
class TestScenes {
public:
    // Enemy definitions added to the content, all in the Alliance campaign's enemy set:
    // "shield_1" and "shield_10" (100 health, that much shield), "carrier_3" and "carrier_4"
    // (release that many troopers 0.5 apart when they die), "test_tank" (trail lifetimes 2 and 1).
    static std::vector<TestContent::Edit> Enemies();

    // A 20 x 12 map with the base at (7.5, 0.5) and these paths: "Main", straight along y = 0.5
    // from x = -10 to the base (17.5 long); "Bend", a left-turning curve then straight to the
    // base; "Air", a heli route with a drop point at (-4.5, 4.5) that flies on to the base;
    // "Drop", from the drop point down and along the road to the base. No waves.
    static LevelScene Field();
    // A wave of one group per (enemy, path, count) with the given timing.
    static EnemyWaveData Wave(float deltaTimeSinceLastWave, std::vector<EnemyGroupData> groups);
    static EnemyGroupData Group(const Enemy& enemy, std::string path, int count, float delta = 2.0f, float startTime = 0.0f);
};

} // namespace gridhold::test
