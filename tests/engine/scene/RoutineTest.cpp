/*
 * Checks how coroutines started on a scene object wait, nest and stop. StartRoutine runs the body
 * up to its first wait; later engine ticks resume it when that wait is over. The routines append
 * to a shared log, so its contents show how far each one got. A routine belongs to its owner and
 * ends when the owner is deactivated or destroyed.
 */
#include "engine/core/HeadlessPlatform.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gridhold::engine;

namespace {

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest()
    {
        engine.GetScenes().RegisterBuilder("Test", [](Scene&) {});
        scene = engine.GetScenes().LoadScene("Test");
        owner = &scene->CreateObject("Owner");
    }

    // Declared first so that it outlives the engine, whose teardown still writes to it.
    std::vector<std::string> log;
    Engine engine;
    HeadlessPlatform platform;
    Scene* scene = nullptr;
    SceneObject* owner = nullptr;
};

// The coroutine keeps only a reference to the log, so the log has to outlive the routine.
Routine WaitGame(std::vector<std::string>& log, double seconds)
{
    log.push_back("begin");
    co_await WaitSeconds(seconds);
    log.push_back("end");
}

Routine WaitReal(std::vector<std::string>& log, double seconds)
{
    co_await WaitRealSeconds(seconds);
    log.push_back("real");
}

} // namespace

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait)
{
    owner->StartRoutine(WaitGame(log, 0.1));
    EXPECT_EQ(log, (std::vector<std::string> {"begin"}));
}

TEST_F(RoutineTest, GameTimeWaitIsHeldWhilePausedAndRealTimeWaitIsNot)
{
    owner->StartRoutine(WaitGame(log, 0.25));
    owner->StartRoutine(WaitReal(log, 0.25));
    engine.GetTime().SetTimeScale(0.0f);
    platform.RunSeconds(engine, 1.0);
    EXPECT_EQ(log, (std::vector<std::string> {"begin", "real"}));
    engine.GetTime().SetTimeScale(1.0f);
    // The wait has made no progress during the pause. Twelve frames of 0.02 s give 0.24 s, just
    // short of 0.25; the thirteenth gives 0.26 and ends it.
    platform.RunFrames(engine, 12);
    EXPECT_EQ(log.size(), 2u);
    platform.RunFrames(engine, 1);
    EXPECT_EQ(log, (std::vector<std::string> {"begin", "real", "end"}));
}

TEST_F(RoutineTest, NextFrameEndOfFrameAndConditions)
{
    bool ready = false;
    // Takes what it needs as parameters because captures would live in the lambda object and not
    // in the coroutine's own frame, so they would be lost if the lambda went away first.
    auto body = [](std::vector<std::string>& out, bool& flag) -> Routine {
        co_await NextFrame {};
        out.push_back("next");
        co_await EndOfFrame {};
        out.push_back("end-of-frame");
        co_await WaitUntil([&flag] { return flag; });
        out.push_back("condition");
    };
    owner->StartRoutine(body(log, ready));
    EXPECT_TRUE(log.empty());
    engine.Tick(Time::FixedStep);
    // The end of the frame is reached within the same tick that resumed the routine, so one tick
    // passes both waits.
    EXPECT_EQ(log, (std::vector<std::string> {"next", "end-of-frame"}));
    platform.RunFrames(engine, 5);
    EXPECT_EQ(log.size(), 2u);
    ready = true;
    engine.Tick(Time::FixedStep);
    EXPECT_EQ(log.back(), "condition");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChild)
{
    auto child = [](std::vector<std::string>& out) -> Routine {
        out.push_back("child");
        co_await NextFrame {};
        out.push_back("child done");
    };
    auto parent = [&child](std::vector<std::string>& out) -> Routine {
        out.push_back("parent");
        // The child starts at once, inside the parent's StartRoutine call. When it finishes, the
        // parent goes on in the same tick instead of waiting for another frame.
        co_await child(out);
        out.push_back("parent done");
    };
    owner->StartRoutine(parent(log));
    EXPECT_EQ(log, (std::vector<std::string> {"parent", "child"}));
    engine.Tick(Time::FixedStep);
    EXPECT_EQ(log, (std::vector<std::string> {"parent", "child", "child done", "parent done"}));
    EXPECT_EQ(engine.GetRoutines().RunningCount(), 0);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines)
{
    SceneObject& other = scene->CreateObject("Other");
    owner->StartRoutine(WaitGame(log, 0.02));
    other.StartRoutine(WaitGame(log, 0.02));
    owner->SetActive(false);
    other.Destroy();
    // Either wait would have ended within these three frames, so the absence of "end" shows that
    // both routines were stopped.
    platform.RunFrames(engine, 3);
    EXPECT_EQ(log, (std::vector<std::string> {"begin", "begin"}));
    EXPECT_EQ(engine.GetRoutines().RunningCount(), 0);
    // Id 0 means that no routine was started.
    EXPECT_EQ(owner->StartRoutine(WaitGame(log, 0.02)), 0u) << "an inactive object starts no routine";
}

TEST_F(RoutineTest, RoutineMayDeactivateItsOwnOwner)
{
    auto body = [](SceneObject& self, std::vector<std::string>& out) -> Routine {
        co_await NextFrame {};
        // Stops the very routine that is running. Destroying a coroutine while it executes is
        // undefined behaviour, so the stop can only take effect at its next suspension; the line
        // after this one still runs.
        self.SetActive(false);
        out.push_back("still running until it suspends");
        co_await NextFrame {};
        out.push_back("never");
    };
    owner->StartRoutine(body(*owner, log));
    platform.RunFrames(engine, 3);
    EXPECT_EQ(log, (std::vector<std::string> {"still running until it suspends"}));
    EXPECT_EQ(engine.GetRoutines().RunningCount(), 0);
}

TEST_F(RoutineTest, StoppedRoutineNeverResumes)
{
    const RoutineId id = owner->StartRoutine(WaitGame(log, 0.1));
    EXPECT_TRUE(engine.GetRoutines().IsRunning(id));
    owner->StopRoutine(id);
    // Five times the wait, so a routine that was still registered would have logged "end".
    platform.RunSeconds(engine, 0.5);
    EXPECT_EQ(log, (std::vector<std::string> {"begin"}));
}
