#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "frontend/LevelStage.h"
#include "frontend/ProceduralArt.h"
#include "frontend/SdlInputSource.h"

#include "engine/storage/ScratchFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace gridhold::frontend {
namespace {

// Every sprite the game's templates name (enemies, towers, projectiles, abilities, boosters,
// markers) has a drawing: the first level of each side is built, its pools filled, and every
// sprite renderer in it looked up, hidden ones included.
TEST(TemplateArt, EverySpriteTheLevelsBuildHasADrawing)
{
    const engine::testing::ScratchFolder folder;
    std::set<std::string> missing;
    int seen = 0;
    for (const char* level : {"Level_01_Alliance", "Level_01_Empire"}) {
        engine::Engine engine;
        SdlInputSource input;
        std::string error;
        const LevelStage::Choice choice {.LevelId = level,
                                         .Mode = LevelMode::Normal,
                                         .Difficulty = DifficultyLevel::Normal,
                                         .ContentFolder = GRIDHOLD_DATA_SOURCE_DIR,
                                         .DataFolder = folder.Path()};
        const auto stage = LevelStage::Build(engine, choice, input, error);
        ASSERT_NE(stage, nullptr) << error;
        engine.Tick(0.02);
        engine.GetScenes().ForEachScene([&](engine::Scene& scene) {
            std::vector<engine::SpriteRenderer*> sprites;
            scene.FindComponents(sprites, true);
            for (const engine::SpriteRenderer* sprite : sprites) {
                ++seen;
                if (!sprite->GetSprite().empty() && !ProceduralArt::Find(sprite->GetSprite())) {
                    missing.insert(sprite->GetSprite());
                }
            }
        });
    }
    EXPECT_GT(seen, 100);
    EXPECT_TRUE(missing.empty()) << [&missing] {
        std::string names;
        for (const std::string& name : missing) {
            names += name + " ";
        }
        return names;
    }();
}

} // namespace
} // namespace gridhold::frontend
