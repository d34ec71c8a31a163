#include "game/sim/FullStateHash.h"

#include "scenarios/LevelHarness.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/world/IUnitsRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gridhold {
namespace {

// The first level, played undefended until enemies walk the road.
std::unique_ptr<test::LevelHarness> LevelUnderWay()
{
    auto harness = std::make_unique<test::LevelHarness>(test::LevelHarness::Options {});
    harness->LoadScene("Level_01_Alliance");
    EXPECT_TRUE(harness->RunUntil([&] { return !harness->World().Units().GetActiveEnemies().empty(); }, 120.0));
    harness->RunSeconds(1.0);
    return harness;
}

engine::Routine WaitFor(double seconds)
{
    co_await engine::WaitSeconds {seconds};
}

engine::SceneObject& AnyRoot(engine::Engine& engine)
{
    return engine.GetScenes().GetActiveScene()->GetRoot(0);
}

struct Change {
    std::string Name;
    std::function<void(test::LevelHarness&)> Apply;
};

// Each change is one a later step depends on and that the result's end-of-run hash leaves out.
TEST(FullStateHash, TellsApartStatesThatDifferOnlyInWhatDrivesLaterSteps)
{
    const std::vector<Change> changes {
        {"one more random number drawn", [](test::LevelHarness& level) { level.GetEngine().GetRandom().NextUInt64(); }},
        {"a routine waiting a little longer",
         [](test::LevelHarness& level) { AnyRoot(level.GetEngine()).StartRoutine(WaitFor(1.5)); }},
        {"an enemy slowed for a while",
         [](test::LevelHarness& level) {
             level.World().Units().GetActiveEnemies().front()->AddTempFreezeModifierEffect(0.5f, 2.0f);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        const auto original = LevelUnderWay();
        const auto changed = LevelUnderWay();
        ASSERT_EQ(FullStateHash::Of(original->GetEngine()), FullStateHash::Of(changed->GetEngine()));
        change.Apply(*changed);
        EXPECT_NE(FullStateHash::Of(original->GetEngine()), FullStateHash::Of(changed->GetEngine()));
    }
}

// The interface is laid out for the screen: a window and a headless run of the same game must
// hash the same.
TEST(FullStateHash, LeavesTheInterfaceOut)
{
    const auto level = LevelUnderWay();
    engine::Engine& engine = level->GetEngine();
    const std::uint64_t before = FullStateHash::Of(engine);

    engine::SceneObject& panel = engine.GetScenes().GetActiveScene()->CreateObject("Panel");
    panel.AddComponent<engine::RectTransform>();
    panel.GetNode().SetLocalPosition({40.0f, 12.0f, 0.0f});
    EXPECT_EQ(FullStateHash::Of(engine), before);

    engine.GetScenes().GetActiveScene()->CreateObject("Crater");
    EXPECT_NE(FullStateHash::Of(engine), before);
}

} // namespace
} // namespace gridhold
