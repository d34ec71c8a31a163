/*
 * Checks what a gameplay component picks up while it is being created and how its delayed actions
 * follow game time. The fixture puts a test world on the engine, loads an empty scene and attaches
 * probes that expose the pool and sound pointers held by the base class. A test that wants a pool
 * has to add it before making its probe, since the lookup happens during creation.
 */
#include "game/common/TestWorld.h"

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/common/GameplayObject.h"
#include "game/common/TemplateLibrary.h"
#include "game/level/UnitsPool.h"
#include "game/shell/SoundManager.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogLevel;

namespace {

class Probe : public GameplayObject {
public:
    int Created = 0;
    IUnitsPool* Pool() const { return _unitsPool; }
    SoundManager* Sounds() const { return _soundManager; }

protected:
    void InitOnCreate() override
    {
        // The base call does the lookups that the tests read through Pool() and Sounds(), so it
        // has to stay when this override changes.
        GameplayObject::InitOnCreate();
        ++Created;
    }
};

class GameplayObjectTest : public ::testing::Test {
protected:
    GameplayObjectTest()
    {
        engine.SetWorld(&testWorld.world);
        engine.GetScenes().RegisterBuilder("Level", [](engine::Scene&) {});
        scene = engine.GetScenes().LoadScene("Level");
    }

    Probe& MakeProbe() { return scene->CreateObject("probe").AddComponent<Probe>(); }

    TemplateLibrary templates;
    // Declared before the engine so that it is destroyed after it: members go in reverse order,
    // and the engine holds a pointer to this world.
    test::TestWorld testWorld;
    engine::Engine engine;
    engine::HeadlessPlatform platform;
    engine::Scene* scene = nullptr;
};

} // namespace

TEST_F(GameplayObjectTest, CreationCachesTheObjectAndFindsTheLevelsPool)
{
    UnitsPool& pool = scene->CreateObject("Gameplay").AddComponent<UnitsPool>(templates);
    Probe& probe = MakeProbe();
    EXPECT_EQ(probe.Created, 1);
    EXPECT_EQ(&probe.CachedSceneObject(), &probe.GetSceneObject());
    EXPECT_EQ(&probe.CachedNode(), &probe.GetNode());
    EXPECT_EQ(probe.Pool(), &pool);
    EXPECT_EQ(probe.Sounds(), &SoundManager::Instance(engine));

    probe.Deactivate();
    EXPECT_FALSE(probe.CachedSceneObject().IsActiveSelf());
    probe.Activate();
    EXPECT_TRUE(probe.CachedSceneObject().IsActiveSelf());
}

TEST_F(GameplayObjectTest, WithoutAUnitsPoolCreationSaysSo)
{
    // The capture has to be open before the probe exists, because the error is logged during
    // creation.
    engine::LogCapture log;
    Probe& probe = MakeProbe();
    EXPECT_EQ(probe.Pool(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no units pool in the scene!"));
}

TEST_F(GameplayObjectTest, DelayedActionsWaitInGameTimeAndAnEmptyOneDoesNothing)
{
    Probe& probe = MakeProbe();
    int calls = 0;
    probe.InvokeWithDelay([&calls] { ++calls; }, 0.1f);
    probe.DoWithDelay(0.1f, {});
    engine.GetTime().SetTimeScale(0.0f);
    platform.RunSeconds(engine, 1.0);
    EXPECT_EQ(calls, 0) << "a pause holds the delay";

    engine.GetTime().SetTimeScale(1.0f);
    // The second spent at time scale 0 added nothing, so the 0.1 s delay is still whole: 0.06 s is
    // too short, and the next 0.06 s brings the total to 0.12 s.
    platform.RunSeconds(engine, 0.06);
    EXPECT_EQ(calls, 0);
    platform.RunSeconds(engine, 0.06);
    EXPECT_EQ(calls, 1);
    platform.RunSeconds(engine, 1.0);
    EXPECT_EQ(calls, 1);
}
