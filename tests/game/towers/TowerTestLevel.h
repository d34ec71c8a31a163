#pragma once

#include "scenarios/LevelHarness.h"

#include "engine/core/Vector.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace gridhold {
class EnemyBaseController;
class MapObject;
class TowerBaseController;
} // namespace gridhold

namespace gridhold::test {

// The open test field of the battlefield's tests (a straight road along y = 0.5 from x = -10 to
// the base at x = 7.5, plus one map object, "Bunker", at (-3.5, 3.5)) with towers that can be
// built. Tests replace the shipped tower units with their own statistics.
class TowerTestLevel {
public:
    explicit TowerTestLevel(std::vector<TestContent::Edit> edits);

    // A unit file replacing the shipped one of that id; the side still lists it.
    static TestContent::Edit UnitFile(const std::string& id, nlohmann::json unit);

    LevelHarness& Harness() { return _harness; }

    // A tower built through the pool, as the level controller builds one.
    template <typename TTower>
    TTower& Build(std::string_view unitId, engine::Vector2 position)
    {
        return dynamic_cast<TTower&>(BuildTower(unitId, position));
    }
    TowerBaseController& BuildTower(std::string_view unitId, engine::Vector2 position);
    void Sell(TowerBaseController& tower);

    // An enemy on the road (or another path of the field), `distance` map units from its start.
    EnemyBaseController& Spawn(std::string_view enemyId, float distance, std::string_view path = "Main");
    // The same, kept where it is (an endless stun).
    EnemyBaseController& SpawnHeld(std::string_view enemyId, float distance);
    // Keeps the enemy where it is.
    void Hold(EnemyBaseController& enemy);

    MapObject& Bunker() const;

    void Step() { _harness.Step(); }
    void RunSeconds(double seconds) { _harness.RunSeconds(seconds); }

private:
    LevelHarness _harness;
};

} // namespace gridhold::test
