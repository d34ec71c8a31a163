#include "game/level/GameplayTestLevel.h"
#include "scenarios/TestScenes.h"

#include "engine/ui/UiInspector.h"
#include "game/ui/CloudControls.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/MenuPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridhold::test {
namespace {

// The interactable entries of the level's listing whose path starts with `prefix`.
std::vector<std::string> InteractableUnder(GameplayTestLevel& level, const std::string& prefix)
{
    std::vector<engine::UiInspectorEntry> entries;
    engine::UiInspector::Instance(level.GetEngine()).Snapshot(entries);
    std::vector<std::string> paths;
    for (const engine::UiInspectorEntry& entry : entries) {
        if (entry.Interactable && entry.Path.starts_with(prefix)) {
            paths.push_back(entry.Path);
        }
    }
    return paths;
}

GameplayTestLevel::Options QuietField()
{
    GameplayTestLevel::Options options;
    options.Scene = [](const ContentDatabase& content) {
        LevelScene scene = TestScenes::Field();
        scene.Waves.WavesHard.push_back(TestScenes::Wave(1e6f, {TestScenes::Group(*content.Enemies().Find("trooper"), "Main", 1)}));
        return scene;
    };
    return options;
}

// The HUD lies over an open cloud's cover and stays in reach; the pause menu lies over both and
// leaves only its own buttons to press.
TEST(InterfaceListing, OnlyWhatIsOnTopIsListedAsInteractable)
{
    GameplayTestLevel level(QuietField());
    level.RunFrames(1);
    EXPECT_FALSE(InteractableUnder(level, "GameplayHud/").empty());
    EXPECT_TRUE(InteractableUnder(level, "Clouds/").empty());

    level.Tap({-5.5f, 1.5f});
    level.RunSeconds(0.2);
    ASSERT_EQ(level.Clouds().OpenCloud(), CloudControls::Cloud::PlaceTower);
    EXPECT_FALSE(InteractableUnder(level, "GameplayHud/").empty());
    EXPECT_FALSE(InteractableUnder(level, "Clouds/PlaceTower/").empty());

    level.Presentation().Hud().PressSettings();
    level.RunSeconds(MenuPanel::AnimationTime + 0.1);
    ASSERT_TRUE(level.Presentation().PauseMenu().IsShown());
    EXPECT_TRUE(InteractableUnder(level, "GameplayHud/").empty());
    EXPECT_TRUE(InteractableUnder(level, "Clouds/").empty());
    EXPECT_EQ(InteractableUnder(level, ""),
              (std::vector<std::string> {"PauseMenuScreen/Backdrop/Panel/Continue", "PauseMenuScreen/Backdrop/Panel/Restart",
                                         "PauseMenuScreen/Backdrop/Panel/Exit"}));
}

} // namespace
} // namespace gridhold::test
