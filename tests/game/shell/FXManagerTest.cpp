/*
 * Exercises the effects manager in a small scene holding three particle systems, two object pools
 * and a money tag template. The fixture loads the scene, whose builder creates the manager, and
 * then calls Init, after which the world hands the manager out as its effects. The tests call the
 * manager and read the outcome from the bursts of the particle systems, the spawn counts of the
 * pools, the log or the world.
 */
#include "game/common/TestWorld.h"

#include "content/levels/Level.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "game/shell/FXManager.h"
#include "game/shell/MoneyTagController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::Vector3;

namespace {

class FXManagerTest : public ::testing::Test {
protected:
    // The order matters: LoadScene runs Build, which sets fx, and Init is called through that
    // pointer. The builder therefore has to be registered before the load.
    FXManagerTest()
    {
        // The spaces belong to the text. "+", " gold " and "25" put together give the "+ gold 25"
        // expected below.
        testWorld.app.Texts().AddLanguage("en", {{"MONEY_TAG", " gold "}});
        engine.SetWorld(&world);
        engine.GetScenes().RegisterBuilder("Gameplay", [this](engine::Scene& scene) { Build(scene); });
        engine.GetScenes().LoadScene("Gameplay");
        fx->Init();
    }

    void Build(engine::Scene& scene)
    {
        engine::SceneObject& root = scene.CreateObject("FX");
        FXManagerConfig config;
        // Both lists are filled in the same order, so an emitter id is also an index into systems:
        // 0 is bullet_hit, 1 is smoke and 2 is enemy_explosion_medium.
        for (const char* name : {"bullet_hit", "smoke", "enemy_explosion_medium"}) {
            auto& system = root.CreateChild(name).AddComponent<engine::ParticleSystem>();
            systems.push_back(&system);
            config.ParticleSystems.push_back({name, &system});
        }
        config.ExplosionsPool = &root.AddComponent<engine::ObjectPool>("Explosions", false);
        // The tag template passes the same name, "MoneyTags", to its controller. Renaming only one
        // of them would separate the tag from the pool it was spawned from.
        config.MoneyTagPool = &root.AddComponent<engine::ObjectPool>("MoneyTags", false);
        config.MoneyTag = &moneyTag;
        fx = &root.AddComponent<FXManager>(std::move(config));
    }

    // The configuration holds a pointer to this template. Members are destroyed in reverse order,
    // so the templates and the world, declared before the engine, outlive the scenes that use
    // them.
    engine::Template moneyTag {"MoneyTag", [](engine::SceneObject& root) {
                                   auto& text = root.AddComponent<engine::TextLabel>();
                                   root.AddComponent<MoneyTagController>(text, "MONEY_TAG", "MoneyTags");
                               }};
    engine::Template crater {"Crater", [](engine::SceneObject&) {}};
    // No level chosen: tags take the default colour.
    test::TestWorld testWorld;
    LevelWorld& world = testWorld.world;
    engine::Engine engine;
    std::vector<engine::ParticleSystem*> systems;
    FXManager* fx = nullptr;
};

} // namespace

TEST_F(FXManagerTest, InitMakesItTheWorldsEffectsUntilItsSceneEnds)
{
    EXPECT_EQ(world.Effects(), fx);
    engine.GetScenes().RegisterBuilder("LevelsMenu", [](engine::Scene&) {});
    engine.GetScenes().LoadScene("LevelsMenu");
    // The world is checked after a tick, so the test does not demand that the effects are cleared
    // inside LoadScene itself.
    engine.Tick(0.02);
    EXPECT_EQ(world.Effects(), nullptr);
}

TEST_F(FXManagerTest, EmitterIdsAreConfigurationPositionsAndUnknownNamesAreLogged)
{
    engine::LogCapture log;
    EXPECT_EQ(fx->GetEmitterId("enemy_explosion_medium"), 2);
    // An unknown name gives 0, which is also the valid id of bullet_hit. The return value cannot
    // tell the two apart, only the logged error can.
    EXPECT_EQ(fx->GetEmitterId("missing"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No emitter with name missing in FX manager!"));
    EXPECT_EQ(fx->GetEmitterByName("missing"), nullptr);
    // The count is two because GetEmitterId and GetEmitterByName each logged the missing name
    // once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No emitter with name missing in FX manager!"), 2);
    ASSERT_NE(fx->GetEmitterByName("smoke"), nullptr);
    EXPECT_EQ(fx->GetEmitterByName("smoke")->Name(), "smoke");
}

TEST_F(FXManagerTest, EmittingMovesTheSystemAndEmitsAtOnce)
{
    fx->EmitCount("enemy_explosion_medium", Vector3 {1, 2, 0}, 10);
    fx->EmitCount(fx->GetEmitterId("bullet_hit"), Vector3 {3, 4, 0}, 90.0f, 5);
    // Neither an unknown name nor an id past the end may emit anything. Systems 0 and 2 must still
    // hold exactly one burst each below, so "missing" must not end up at emitter 0 either.
    fx->EmitCount("missing", Vector3 {}, 7);
    fx->EmitCount(17, Vector3 {}, 7);

    ASSERT_EQ(systems[2]->GetBursts().size(), 1u);
    EXPECT_EQ(systems[2]->GetBursts()[0].Position, (Vector3 {1, 2, 0}));
    EXPECT_EQ(systems[2]->GetBursts()[0].Count, 10);
    ASSERT_EQ(systems[0]->GetBursts().size(), 1u);
    EXPECT_EQ(systems[0]->GetBursts()[0].Rotation, 90.0f);
    EXPECT_EQ(systems[1]->GetEmittedCount(), 0);
}

TEST_F(FXManagerTest, AMoneyTagShowsThePrefixAndRewardRisesAndGoesBackToItsPool)
{
    fx->ShowMoneyTag(Vector3 {5, 5, 0}, 25);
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
    // Halfway, the tag is above its starting height of 5 and partly transparent. After 0.5 + 0.55
    // = 1.05 s in all it must be back in the pool.
    platform.RunSeconds(engine, 0.5);
    EXPECT_GT(tag->GetNode().GetPosition().y, 5.0f);
    EXPECT_LT(text.GetColor().a, 1.0f);
    platform.RunSeconds(engine, 0.55);
    EXPECT_EQ(pool->GetSpawnedCount(), 0);
}

TEST_F(FXManagerTest, EffectObjectsComeFromThePoolWhichLearnsNewTemplates)
{
    // The crater template appears nowhere in the configuration, so the pool first meets it in this
    // call. The second call must give another object while the first is still out, hence a count
    // of 2.
    fx->SpawnEffectObject(crater, Vector3 {2, 3, 0}, 45.0f);
    fx->SpawnEffectObject(crater, Vector3 {2, 3, 0}, 45.0f);
    EXPECT_EQ(engine::ObjectPool::Find(engine, "Explosions")->GetSpawnedCount(), 2);
}

