/*
 * Checks the scene layer as a whole: hook order, activation, templates, node transforms, loading
 * and unloading, and changes made while an update is running. Two registered builders fill scenes
 * "A" and "B" with one recording component each, so the shared log shows which scene's objects
 * were created, updated or destroyed. Tests change the scene, tick the engine and compare the log
 * or the scene manager's state. Destruction is deferred to a tick, so several checks are made both
 * before and after one.
 */
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace gridhold::engine;

namespace {

struct Recorder : Component {
    Recorder(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    std::vector<std::string>& Log;
    std::string Name;
    void OnCreate() override { Log.push_back(Name + ":create"); }
    void OnEnable() override { Log.push_back(Name + ":enable"); }
    void OnStart() override { Log.push_back(Name + ":start"); }
    void OnFixedUpdate() override { Log.push_back(Name + ":fixed"); }
    void OnUpdate() override { Log.push_back(Name + ":update"); }
    void OnDisable() override { Log.push_back(Name + ":disable"); }
    void OnDestroy() override { Log.push_back(Name + ":destroy"); }
};

// Finds its child's component when created: only possible once the whole tree exists.
struct NeedsChild : Component {
    bool FoundChild = false;
    void OnCreate() override { FoundChild = GetSceneObject().GetComponentInChildren<Recorder>(true) != nullptr; }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        engine.GetScenes().RegisterBuilder("A", [this](Scene& scene) {
            scene.CreateObject("InA").AddComponent<Recorder>(log, "a");
        });
        engine.GetScenes().RegisterBuilder("B", [this](Scene& scene) {
            scene.CreateObject("InB").AddComponent<Recorder>(log, "b");
        });
    }

    // Declared first so that it outlives the engine, whose teardown still writes to it.
    std::vector<std::string> log;
    Engine engine;
    HeadlessPlatform platform;
};

} // namespace

TEST_F(SceneTest, HooksRunInLifecycleOrder)
{
    engine.GetScenes().LoadScene("A");
    // A tick of exactly one fixed step owes one fixed update, which runs before the normal update.
    engine.Tick(Time::FixedStep);
    SceneObject& object = *engine.GetScenes().GetActiveScene()->FindObject("InA");
    object.SetActive(false);
    object.SetActive(true);
    object.Destroy();
    EXPECT_NE(engine.GetScenes().GetActiveScene()->FindObject("InA"), nullptr) << "destruction waits for the frame's end";
    // The object is enabled again at this point, but since it is marked for destruction this tick
    // logs no fixed update or update, only its disable and destroy.
    engine.Tick(Time::FixedStep);
    EXPECT_EQ(engine.GetScenes().GetActiveScene()->FindObject("InA"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string> {"a:create", "a:enable", "a:start", "a:fixed", "a:update", "a:disable",
                                              "a:enable", "a:disable", "a:destroy"}));
}

TEST_F(SceneTest, DisabledComponentsAndInactiveChildrenGetNoUpdates)
{
    Scene& scene = *engine.GetScenes().LoadScene("A");
    log.clear();
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>(log, "child");
    parent.SetActive(false);
    // The child was active when the component was added, so create and enable ran at once.
    // Deactivating the parent then disables it.
    EXPECT_EQ(log, (std::vector<std::string> {"child:create", "child:enable", "child:disable"}));
    log.clear();
    engine.GetScenes().GetActiveScene()->FindObject("InA")->GetComponent<Recorder>()->SetEnabled(false);
    engine.Tick(Time::FixedStep);
    EXPECT_EQ(log, (std::vector<std::string> {"a:disable"}));
    // A child keeps its own flag when a parent is switched off, so it would come back with the
    // parent. Only the state combined over the hierarchy is false.
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_TRUE(child.IsActiveSelf());
}

TEST_F(SceneTest, TemplateInstanceIsCreatedWholeBeforeItsHooksRun)
{
    Scene& scene = *engine.GetScenes().LoadScene("A");
    const Template recipe("Tower", [this](SceneObject& root) {
        // Added before the child exists. If its create hook ran straight away it would find
        // nothing, so hooks have to wait until the recipe has returned.
        root.AddComponent<NeedsChild>();
        root.CreateChild("Turret").AddComponent<Recorder>(log, "turret");
    });
    SceneObject& instance = scene.Instantiate(recipe, {1.0f, 2.0f, 0.0f}, 90.0f);
    EXPECT_TRUE(instance.GetComponent<NeedsChild>()->FoundChild);
    EXPECT_EQ(instance.GetName(), "Tower");
    const Vector3 turret = instance.FindChild("Turret")->GetNode().GetPosition();
    // The turret has no offset of its own, so it sits on the root and the 90 degree rotation does
    // not move it.
    EXPECT_FLOAT_EQ(turret.x, 1.0f);
    EXPECT_FLOAT_EQ(turret.y, 2.0f);
}

TEST_F(SceneTest, ChildNodesComposeWithTheirParents)
{
    Scene& scene = *engine.GetScenes().LoadScene("A");
    SceneObject& parent = scene.CreateObject("Parent");
    parent.GetNode().SetPosition({10.0f, 0.0f, 0.0f});
    parent.GetNode().SetRotation(90.0f);
    parent.GetNode().SetLocalScale({2.0f, 2.0f, 1.0f});
    SceneObject& child = parent.CreateChild("Child");
    child.GetNode().SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 2).
    const Vector3 world = child.GetNode().GetPosition();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
    child.GetNode().SetPosition({0.0f, 0.0f, 0.0f});
    // The same steps undone: the world origin lies (-10, 0) from the parent, which turned back by
    // 90 degrees is (0, 10) and halved is (0, 5).
    EXPECT_NEAR(child.GetNode().GetLocalPosition().y, 5.0f, 1e-5f);
    child.SetParent(nullptr);
    // Detaching keeps the world position, so the local position is recalculated.
    EXPECT_NEAR(child.GetNode().GetPosition().x, 0.0f, 1e-5f);
    // The roots are InA, Parent and the detached Child.
    EXPECT_EQ(scene.GetRootCount(), 3);
}

TEST_F(SceneTest, AsyncLoadClimbsToNinetyPercentAndWaitsForActivation)
{
    engine.GetScenes().LoadScene("A");
    auto operation = engine.GetScenes().LoadSceneAsync("B");
    ASSERT_NE(operation, nullptr);
    // Holds the load at 0.9. The old scene stays in place until activation is allowed, and the
    // next tick then swaps the scenes and raises Completed.
    operation->SetAllowActivation(false);
    std::vector<float> progress;
    for (int frame = 0; frame < 6; ++frame) {
        engine.Tick(Time::FixedStep);
        progress.push_back(operation->Progress());
    }
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_NE(engine.GetScenes().GetSceneByName("A"), nullptr);
    bool completed = false;
    // Subscribing this late is enough because Completed is not raised before activation. The
    // subscription has to stay in scope over the tick, or its handler would be removed.
    Subscription onCompleted = operation->Completed.Subscribe([&](Scene& scene) { completed = scene.GetName() == "B"; });
    operation->SetAllowActivation(true);
    engine.Tick(Time::FixedStep);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(engine.GetScenes().GetSceneByName("A"), nullptr);
    EXPECT_EQ(engine.GetScenes().GetActiveScene()->GetName(), "B");
}

TEST_F(SceneTest, AdditiveLoadKeepsScenesAndPersistentObjectsSurviveASingleLoad)
{
    Scene& a = *engine.GetScenes().LoadScene("A");
    SceneObject& service = a.CreateObject("Service");
    service.AddComponent<Recorder>(log, "service");
    // Moves the object out of scene A into the persistent scene, so unloading A no longer reaches
    // it.
    engine.GetScenes().MakePersistent(service);
    engine.GetScenes().LoadScene("B", LoadSceneMode::Additive);
    EXPECT_NE(engine.GetScenes().GetSceneByName("A"), nullptr);
    // An additive load does not change which scene is active.
    EXPECT_EQ(engine.GetScenes().GetActiveScene()->GetName(), "A");
    log.clear();
    // Loaded without a mode, which replaces the other scenes, so A goes and its own component is
    // destroyed once.
    engine.GetScenes().LoadScene("B");
    engine.Tick(Time::FixedStep);
    EXPECT_EQ(engine.GetScenes().GetSceneByName("A"), nullptr);
    EXPECT_EQ(&service.GetScene(), &engine.GetScenes().GetPersistentScene());
    EXPECT_EQ(std::count(log.begin(), log.end(), "service:destroy"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:destroy"), 1);
    // Exactly one update in one tick: moving between scenes neither drops the component from the
    // update walk nor enters it twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "service:update"), 1);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithALog)
{
    LogCapture capture;
    EXPECT_EQ(engine.GetScenes().LoadScene("Missing"), nullptr);
    EXPECT_EQ(engine.GetScenes().LoadSceneAsync("Missing"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scene Missing is not known."));
}

TEST_F(SceneTest, SceneUnloadedFromInsideItsOwnUpdateIsSafe)
{
    struct Loader : Component {
        // Replaces the scene that owns this component while its own update is still on the call
        // stack. The component must therefore stay alive at least until the hook returns.
        void OnUpdate() override { GetEngine().GetScenes().LoadScene("B"); }
    };
    engine.GetScenes().LoadScene("A")->CreateObject("Loader").AddComponent<Loader>();
    engine.Tick(Time::FixedStep);
    EXPECT_EQ(engine.GetScenes().GetActiveScene()->GetName(), "B");
}

TEST_F(SceneTest, DestroyingAnObjectCancelsTheTweensKeyedByItOrItsComponents)
{
    Scene& scene = *engine.GetScenes().LoadScene("A");
    SceneObject& object = scene.CreateObject("Animated");
    Recorder& recorder = object.AddComponent<Recorder>(log, "animated");
    int calls = 0;
    // One tween is keyed by the object's address and the other by its component's, and destroying
    // the object has to cancel both.
    engine.GetTweens().To(&object, 0.0f, 1.0f, 1.0f, [&calls](float) { ++calls; });
    engine.GetTweens().To(&recorder, 0.0f, 1.0f, 1.0f, [&calls](float) { ++calls; });
    object.Destroy();
    // Five frames are far less than the tweens' 1 s, so they would still be active if they had not
    // been cancelled.
    platform.RunFrames(engine, 5);
    // Zero also means that no tween calls its setter at the moment it is created.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.GetTweens().ActiveCount(), 0);
}

// During one update walk the director disables the second component, enables the third (off
// until then) and adds a fourth. The third starts and updates in this walk; the fourth waits.
TEST_F(SceneTest, AnUpdateWalkFollowsRegistrationOrderWhileComponentsComeAndGo)
{
    struct Director : Recorder {
        using Recorder::Recorder;
        Recorder* Disables = nullptr;
        Recorder* Enables = nullptr;
        void OnUpdate() override
        {
            Recorder::OnUpdate();
            // Disables doubles as the switch: the director acts in the first update that finds it
            // set, then clears it so that later updates only record.
            if (Disables == nullptr) {
                return;
            }
            Disables->SetEnabled(false);
            Enables->SetEnabled(true);
            GetSceneObject().AddComponent<Recorder>(Log, "fourth");
            // Writes to the director after a component was added to its object, so components must
            // keep their address when another one is added.
            Disables = nullptr;
        }
    };
    Scene& scene = *engine.GetScenes().LoadScene("A");
    SceneObject& object = scene.CreateObject("Walk");
    auto& director = object.AddComponent<Director>(log, "director");
    auto& disabled = object.AddComponent<Recorder>(log, "second");
    auto& enabled = object.AddComponent<Recorder>(log, "third");
    director.Enables = &enabled;
    // Done before the first tick, so this component has not started yet and its start shows up
    // later, in the walk under test.
    enabled.SetEnabled(false);
    // Gets the other start hooks out of the way before the log is cleared. Ticks of no length owe
    // no fixed step, so no ":fixed" entries appear.
    engine.Tick(0.0);
    log.clear();
    // Set last, after Enables, because the director uses both as soon as this one is not null.
    director.Disables = &disabled;

    engine.Tick(0.0);
    engine.Tick(0.0);

    // The first walk ends with "third:update". The fourth component is created and enabled within
    // it but starts only afterwards, ahead of the second walk, where it comes last as the newest.
    EXPECT_EQ(log, (std::vector<std::string> {"a:update", "director:update", "second:disable", "third:enable",
                                              "fourth:create", "fourth:enable", "third:start", "third:update",
                                              "fourth:start", "a:update", "director:update", "third:update",
                                              "fourth:update"}));
}
