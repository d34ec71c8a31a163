/*
 * Tests the rotation of loading tips and the scene loader that shows them. The tips tests build
 * rotations over the shipped tip settings and an engine's preferences, so a restart is imitated by
 * a second rotation that reads what the first one saved. The loader tests register empty scenes,
 * ask for loads and tick the engine by hand until the loader reports that it is done. They then
 * check the active scene, the time taken, the time scale and the gate.
 */
#include "game/progress/TestContent.h"

#include "content/texts/SimpleTipsSettings.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiText.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SimpleTipsRotation.h"
#include "game/shell/UILoaderController.h"
#include "game/shell/UILoaderTip.h"

#include <gtest/gtest.h>

namespace gridhold::test {
namespace {

// The keys of the shipped tips in the order a fresh rotation shows them, a round and a bit.
std::vector<std::string> Shown(SimpleTipsRotation& tips, const engine::Localization& texts, std::size_t count)
{
    std::vector<std::string> shown;
    for (std::size_t index = 0; index < count; ++index) {
        shown.push_back(tips.GetSimpleTip(texts));
    }
    return shown;
}

struct TipsTest : ::testing::Test {
    TipsTest()
    {
        // Without string tables a key translates to itself, which names the variant shown.
        for (const SimpleTip& tip : settings().SimpleTips()) {
            // A fresh rotation shows the tips in authored order, each in its first variant, so
            // this list is what one full round should give.
            first.push_back(tip.TextLocalizationKeys().front());
        }
    }
    const SimpleTipsSettings& settings() const { return content.Content().GetSimpleTipsSettings(); }

    TestContent content;
    engine::Engine engine;
    engine::Localization texts;
    std::vector<std::string> first;
};

TEST_F(TipsTest, EachTipComesOncePerRoundAndItsVariantsTakeTurnsAcrossRestarts)
{
    const SimpleTip& varied = settings().SimpleTips().front();
    // The restart below reads the second key, so the first shipped tip must have at least two
    // variants.
    ASSERT_GE(varied.TextLocalizationKeys().size(), 2u);
    const std::size_t count = settings().SimpleTips().size();
    {
        // This rotation lives in its own block and is gone before the next one is made. Only what
        // SaveState put into the preferences carries over.
        SimpleTipsRotation tips(settings(), engine.GetPreferences());
        EXPECT_EQ(Shown(tips, texts, count), first);
        tips.SaveState();
    }
    // A restart goes on where the rotation stood: the first tip again, in its second variant.
    SimpleTipsRotation restarted(settings(), engine.GetPreferences());
    EXPECT_EQ(restarted.GetSimpleTip(texts), varied.TextLocalizationKeys()[1]);
}

TEST_F(TipsTest, AStoredOrderNamingAnUnknownTipFallsBackToTheAuthoredOrder)
{
    const std::size_t count = settings().SimpleTips().size();
    // The first order ends in an index one past the last tip, the second holds something that is
    // not a number, and the third is valid though it names only two tips. One bad entry discards
    // the whole order: if the good start of "1 0 n" were kept, the second tip would come first.
    for (const std::string& stored : {std::string("1 0 ") + std::to_string(count), std::string("1 x 0"), std::string("1 0")}) {
        // Each case gets an engine of its own, so nothing one rotation stored reaches the next
        // case.
        engine::Engine fresh;
        fresh.GetPreferences().SetString(SimpleTipsRotation::SequenceKey, stored);
        SimpleTipsRotation tips(settings(), fresh.GetPreferences());
        const std::vector<std::string> shown = Shown(tips, texts, 2);
        if (stored == "1 0") {
            EXPECT_EQ(shown, (std::vector<std::string> {first[1], first[0]})) << stored;
        } else {
            EXPECT_EQ(shown, (std::vector<std::string> {first[0], first[1]})) << stored;
        }
    }
}

struct LoaderStage {
    LoaderStage()
    {
        for (const char* name : {"First", "Second", "Third"}) {
            engine.GetScenes().RegisterBuilder(name, [](engine::Scene&) {});
        }
        engine.Tick(0.0);
    }
    // Returns the simulated seconds that were ticked, in steps of 0.02. The limit of 30 ends the
    // loop when a loader never finishes, so the test cannot hang.
    double RunUntilDone(SceneLoader& loader)
    {
        double seconds = 0.0;
        while (loader.InProgress() && seconds < 30.0) {
            engine.Tick(0.02);
            seconds += 0.02;
        }
        return seconds;
    }

    TestContent content;
    engine::Engine engine;
    engine::Localization texts;
};

TEST(SceneLoader, ATipKeepsTheGateClosedForItsTimeAndEveryLoadEndsAtTimeScaleOne)
{
    LoaderStage stage;
    SceneLoader& loader = SceneLoader::Instance(stage.engine);
    SimpleTipsRotation tips(stage.content.Content().GetSimpleTipsSettings(), stage.engine.GetPreferences());
    loader.SetTips(&tips, &stage.texts);

    // The load begins with game time stopped. It has to finish all the same and leave the scale at
    // 1.
    stage.engine.GetTime().SetTimeScale(0.0f);
    loader.LoadLevel("First", false, false);
    const double plain = stage.RunUntilDone(loader);
    EXPECT_EQ(stage.engine.GetScenes().GetActiveScene()->GetName(), "First");
    EXPECT_FLOAT_EQ(stage.engine.GetTime().TimeScale(), 1.0f);
    // Without a tip there is no waiting time, so the whole load stays below one transition.
    EXPECT_LT(plain, SceneLoader::TransitionTime);

    loader.LoadLevel("Second", false, true);
    stage.engine.Tick(0.02);
    // The texts have no string tables, so the tip shows its key, which is enough to prove that one
    // was set. The tick before this is not part of withTip, so the load really takes 0.02 s longer
    // than measured.
    EXPECT_FALSE(loader.Tip().Text().GetText().empty());
    const double withTip = stage.RunUntilDone(loader);
    EXPECT_GE(withTip, SceneLoader::TransitionTime + UILoaderController::GateTransitionTime);
    EXPECT_EQ(stage.engine.GetScenes().GetActiveScene()->GetName(), "Second");
    // The rotation is declared after the stage and destroyed before it, so the loader has to let
    // go of its pointers while they are still valid.
    loader.SetTips(nullptr, nullptr);
}

TEST(SceneLoader, AChangeAskedForDuringAnotherWaitsForIt)
{
    LoaderStage stage;
    SceneLoader& loader = SceneLoader::Instance(stage.engine);
    std::vector<std::string> loaded;
    // The handler writes into `loaded`, which is declared first and so outlives the subscription.
    const engine::Subscription seen = stage.engine.GetScenes().SceneLoaded.Subscribe(
        [&loaded](engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.GetName()); });
    loader.LoadLevel("First", false, false);
    stage.engine.Tick(0.02);
    // Asked for one tick into the first load. RunUntilDone returns only after all three scenes, so
    // the loader counts as in progress while a change is still waiting.
    loader.LoadLevels({"Second", "Third"});
    stage.RunUntilDone(loader);
    EXPECT_EQ(loaded, (std::vector<std::string> {"First", "Second", "Third"}));
    EXPECT_FALSE(loader.Gate().IsClosed());
}

} // namespace
} // namespace gridhold::test
