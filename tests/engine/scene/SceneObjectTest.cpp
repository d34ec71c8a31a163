/*
 * Follows one component through its whole life and checks the order of its hooks. Recorder writes
 * a line to a shared log from each hook. Switching the object off and on repeats disable and
 * enable but not start, which runs once.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gridhold::engine;

namespace {

struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    std::vector<std::string>& Log;
    std::string Name;
    void OnCreate() override { Log.push_back(Name + ":create"); }
    void OnEnable() override { Log.push_back(Name + ":enable"); }
    void OnStart() override { Log.push_back(Name + ":start"); }
    void OnDisable() override { Log.push_back(Name + ":disable"); }
    void OnDestroy() override { Log.push_back(Name + ":destroy"); }
};

} // namespace

TEST(SceneObject, LifecycleHooksRunInOrder)
{
    Engine engine;
    engine.GetScenes().RegisterBuilder("Test", [](Scene&) {});
    Scene& scene = *engine.GetScenes().LoadScene("Test");
    std::vector<std::string> log;
    SceneObject& object = scene.CreateObject("A");
    object.AddComponent<Recorder>(log, "a");
    engine.Tick(Time::FixedStep);
    object.SetActive(false);
    object.SetActive(true);
    object.Destroy();
    // Carries out the pending destruction. It has to happen before the test ends, because the log
    // is declared after the engine and is therefore destroyed before it.
    engine.Tick(Time::FixedStep);
    EXPECT_EQ(log, (std::vector<std::string> {"a:create", "a:enable", "a:start", "a:disable", "a:enable",
                                              "a:disable", "a:destroy"}));
}
