#include "content/levels/Level.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/Game.h"
#include "game/shell/FXManager.h"
#include "game/shell/MoneyTagController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::Vector3;

namespace {

class FXManagerTest : public ::testing::Test {
protected:
    FXManagerTest()
    {
        engine::Localization::Instance().Clear();
        engine::Localization::Instance().AddLanguage("en", {{"MONEY_TAG", " gold "}});
        // No level chosen: tags take the default colour.
        Game::Provide(std::make_shared<CampaignGameContext>(nullptr));
        engine.GetScenes().RegisterBuilder("Gameplay", [this](engine::Scene& scene) { Build(scene); });
        engine.GetScenes().LoadScene("Gameplay");
        fx->Init();
    }

    ~FXManagerTest() override { engine::Localization::Instance().Clear(); }

    void Build(engine::Scene& scene)
    {
        engine::SceneObject& root = scene.CreateObject("FX");
        FXManagerConfig config;
        for (const char* name : {"bullet_hit", "smoke", "enemy_explosion_medium"}) {
            auto& system = root.CreateChild(name).AddComponent<engine::ParticleSystem>();
            systems.push_back(&system);
            config.ParticleSystems.push_back({name, &system});
        }
        config.ExplosionsPool = &root.AddComponent<engine::ObjectPool>("Explosions", false);
        config.MoneyTagPool = &root.AddComponent<engine::ObjectPool>("MoneyTags", false);
        config.MoneyTag = &moneyTag;
        fx = &root.AddComponent<FXManager>(std::move(config));
    }

    engine::Template moneyTag {"MoneyTag", [](engine::SceneObject& root) {
                                   auto& text = root.AddComponent<engine::TextLabel>();
                                   root.AddComponent<MoneyTagController>(text, "MONEY_TAG", "MoneyTags");
                               }};
    engine::Template crater {"Crater", [](engine::SceneObject&) {}};
    engine::Engine engine;
    std::vector<engine::ParticleSystem*> systems;
    FXManager* fx = nullptr;
};

} // namespace

TEST_F(FXManagerTest, EmitterIdsAreConfigurationPositionsAndUnknownNamesAreLogged)
{
    engine::LogCapture log;
    EXPECT_EQ(FXManager::GetEmitterId("enemy_explosion_medium"), 2);
    EXPECT_EQ(FXManager::GetEmitterId("missing"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No emitter with name missing in FX manager!"));
    EXPECT_EQ(FXManager::GetEmitterByName("missing"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No emitter with name missing in FX manager!"), 2);
    ASSERT_NE(FXManager::GetEmitterByName("smoke"), nullptr);
    EXPECT_EQ(FXManager::GetEmitterByName("smoke")->Name(), "smoke");
}

TEST_F(FXManagerTest, EmittingMovesTheSystemAndEmitsAtOnce)
{
    FXManager::EmitCount("enemy_explosion_medium", Vector3 {1, 2, 0}, 10);
    FXManager::EmitCount(FXManager::GetEmitterId("bullet_hit"), Vector3 {3, 4, 0}, 90.0f, 5);
    FXManager::EmitCount("missing", Vector3 {}, 7);
    FXManager::EmitCount(17, Vector3 {}, 7);

    ASSERT_EQ(systems[2]->GetBursts().size(), 1u);
    EXPECT_EQ(systems[2]->GetBursts()[0].Position, (Vector3 {1, 2, 0}));
    EXPECT_EQ(systems[2]->GetBursts()[0].Count, 10);
    ASSERT_EQ(systems[0]->GetBursts().size(), 1u);
    EXPECT_EQ(systems[0]->GetBursts()[0].Rotation, 90.0f);
    EXPECT_EQ(systems[1]->GetEmittedCount(), 0);
}

TEST_F(FXManagerTest, AMoneyTagShowsThePrefixAndRewardRisesAndGoesBackToItsPool)
{
    FXManager::ShowMoneyTag(Vector3 {5, 5, 0}, 25);
    auto* pool = engine::ObjectPool::Find(engine, "MoneyTags");
    ASSERT_EQ(pool->GetSpawnedCount(), 1);
    const auto* tag = engine.GetScenes().GetActiveScene()->FindObject("MoneyTag");
    ASSERT_NE(tag, nullptr);
    const auto& text = *tag->GetComponent<engine::TextLabel>();
    EXPECT_EQ(text.GetText(), "+ gold 25");
    EXPECT_EQ(text.GetSortingLayer(), "MoneyTags");
    EXPECT_EQ(text.GetSortingOrder(), 20);
    EXPECT_EQ(text.GetColor(), Level::DefaultTagColor);

    engine::HeadlessPlatform platform {0.05};
    platform.RunSeconds(engine, 0.5);
    EXPECT_GT(tag->GetNode().GetPosition().y, 5.0f);
    EXPECT_LT(text.GetColor().a, 1.0f);
    platform.RunSeconds(engine, 0.55);
    EXPECT_EQ(pool->GetSpawnedCount(), 0);
}

TEST_F(FXManagerTest, EffectObjectsComeFromThePoolWhichLearnsNewTemplates)
{
    FXManager::SpawnEffectObject(crater, Vector3 {2, 3, 0}, 45.0f);
    FXManager::SpawnEffectObject(crater, Vector3 {2, 3, 0}, 45.0f);
    EXPECT_EQ(engine::ObjectPool::Find(engine, "Explosions")->GetSpawnedCount(), 2);
}

TEST_F(FXManagerTest, AfterTheSceneEndsEffectsDoNothing)
{
    engine.GetScenes().RegisterBuilder("LevelsMenu", [](engine::Scene&) {});
    engine.GetScenes().LoadScene("LevelsMenu");
    engine.Tick(0.02);
    FXManager::EmitCount("smoke", Vector3 {}, 3);
    FXManager::ShowMoneyTag(Vector3 {}, 10);
    FXManager::SpawnEffectObject(crater, Vector3 {}, 0.0f);
    EXPECT_EQ(FXManager::GetEmitterByName("smoke"), nullptr);
}
