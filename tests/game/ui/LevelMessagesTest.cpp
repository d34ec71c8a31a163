/*
 * Checks the timed messages of a level frame by frame: the typed briefing, the wave warning that
 * shrinks to a marker, the new wave banner and a flashing image, together with the letter counting
 * that typing relies on. MessageStage stops game time for good, so a message moves only if it runs
 * on real time. Add puts a component on a new child of the canvas, and Run then ticks it past one
 * phase after another. Waits are built from the components' own durations plus a few frames of
 * slack.
 */
#include "engine/i18n/Localization.h"
#include "engine/ui/UiTestStage.h"
#include "engine/ui/UiText.h"
#include "game/ui/CharacterBriefing.h"
#include "game/ui/FlashingGraphic.h"
#include "game/ui/NewWaveController.h"
#include "game/ui/Utf8Letters.h"
#include "game/ui/WaveMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace gridhold::test {
namespace {

// The step of each tick, and the unit of slack in the waits below.
constexpr double Frame = 0.02;

struct MessageStage {
    MessageStage()
    {
        texts.AddLanguage("en", {{"GAMEPLAY_NEW_WAVE", "Wave"}, {"AIR", "Air attack in wave {0}!"}});
        canvas = &stage.AddCanvas("Hud");
        canvas->SetLocalization(&texts);
        // Messages run on real time: the game stays paused throughout.
        stage.engine.GetTime().SetTimeScale(0.0f);
    }

    // The small tolerance stops rounding left over from the subtractions from adding a tick: 1.0 s
    // is 50 ticks. A time that is no multiple of Frame is rounded up, so 0.25 s takes 13.
    void Run(double seconds)
    {
        for (double left = seconds; left > 1e-9; left -= Frame) {
            stage.engine.Tick(Frame);
        }
    }

    template <typename T, typename... Args>
    T& Add(const char* name, Args&&... args)
    {
        return canvas->CreateChild(name).GetSceneObject().AddComponent<T>(std::forward<Args>(args)...);
    }

    engine::testing::UiTestStage stage;
    engine::Localization texts;
    engine::UiCanvas* canvas = nullptr;
};

TEST(Utf8Letters, CountsAndCutsWholeLetters)
{
    const std::string russian = "Щит";
    // Each of these letters takes two bytes in UTF-8, so the string is six bytes long but three
    // letters. Cutting by bytes could split a letter in half.
    EXPECT_EQ(Utf8Letters::Count(russian), 3u);
    EXPECT_EQ(Utf8Letters::Prefix(russian, 1), "Щ");
    EXPECT_EQ(Utf8Letters::Prefix(russian, 2), "Щи");
    // Asking for more letters than there are returns the whole text.
    EXPECT_EQ(Utf8Letters::Prefix(russian, 9), russian);
    EXPECT_EQ(Utf8Letters::Prefix("abc", 0), "");
}

TEST(CharacterBriefing, SlidesInThenTypesTenLettersASecondInRealTime)
{
    MessageStage stage;
    // The two numbers are the panel's height when hidden, 200, and when shown, -300.
    auto& briefing = stage.Add<CharacterBriefing>("Briefing", 200.0f, -300.0f);
    const std::string text = "Hold the bridge at dawn!!";
    ASSERT_EQ(text.size(), 25u);
    briefing.ShowBriefing(text);
    EXPECT_TRUE(briefing.IsActive());
    stage.Run(CharacterBriefing::AnimationTime + Frame);
    ASSERT_TRUE(briefing.IsPanelShowed());
    // After the 0.1 s pause, 1.2 s remain for typing, about twelve letters. The bounds of 8 and 16
    // leave room for frame rounding.
    stage.Run(1.3);
    EXPECT_FALSE(briefing.IsTextShowed());
    const std::string typed = briefing.Text().GetText();
    EXPECT_GT(typed.size(), 8u);
    EXPECT_LT(typed.size(), 16u);
    EXPECT_EQ(text.substr(0, typed.size()), typed);
    // 0.1 s of pause and 25 letters at 0.1 s: 2.6 s after the slide, give or take a frame.
    stage.Run(2.6 - 1.3 - 2 * Frame);
    EXPECT_FALSE(briefing.IsTextShowed());
    // The last run stopped about two frames short of the end; three more cross it.
    stage.Run(3 * Frame);
    EXPECT_TRUE(briefing.IsTextShowed());
    EXPECT_EQ(briefing.Text().GetText(), text);
}

TEST(CharacterBriefing, ASecondBriefingRetypesFromTheFirstLetterWithoutSlidingAgain)
{
    MessageStage stage;
    auto& briefing = stage.Add<CharacterBriefing>("Briefing", 200.0f, -300.0f);
    const auto& rect = *briefing.GetSceneObject().GetComponent<engine::RectTransform>();
    briefing.ShowBriefing("First words of a long briefing");
    stage.Run(1.0);
    briefing.ShowBriefing("Щиты на подходе");
    stage.stage.engine.Tick(Frame);
    // The panel is already in its shown place one frame after the second call. Had it slid in
    // again it would be near 200.
    EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().y, -300.0f);
    EXPECT_LE(Utf8Letters::Count(briefing.Text().GetText()), 1u);
    // Runs 28 ticks, 0.58 s since the second call. With 0.1 s of pause that leaves 0.48 s of
    // typing, when the fifth letter is showing.
    stage.Run(0.55);
    // Every shown prefix is whole letters of the new text.
    const std::string typed = briefing.Text().GetText();
    EXPECT_EQ(Utf8Letters::Count(typed), 5u);
    // Searching backwards from position 0 can match only at the start, so this asks whether typed
    // is a prefix.
    EXPECT_EQ(std::string("Щиты на подходе").rfind(typed, 0), 0u);

    briefing.CompleteInstantly();
    EXPECT_TRUE(briefing.IsTextShowed());
    EXPECT_EQ(briefing.Text().GetText(), "Щиты на подходе");
    briefing.HideBriefing();
    // The briefing counts as inactive at once, but its object is switched off only when the slide
    // back is over.
    EXPECT_FALSE(briefing.IsActive());
    stage.Run(CharacterBriefing::AnimationTime + Frame);
    EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().y, 200.0f);
    EXPECT_FALSE(briefing.GetSceneObject().IsActiveSelf());
}

TEST(WaveMessage, ShrinksIntoAMarkerThatWaitsForItsWaveThenSlidesAway)
{
    MessageStage stage;
    auto& message = stage.Add<WaveMessage>("Air", stage.texts, "AIR", "icon", 120.0f, -150.0f);
    // The first aircraft come in wave index 3.
    message.Show(3, 408.0f, 5.0f, 0.0f);
    EXPECT_EQ(message.Text().GetText(), "Air attack in wave 4!");
    EXPECT_EQ(message.IndicatorText().GetText(), "4");
    message.Show(5, 530.0f, 5.0f, 0.0f);
    EXPECT_EQ(message.Text().GetText(), "Air attack in wave 4!") << "a shown message ignores another";

    // The stages in order: slide in, stay for the 5 s passed to Show, then shrink into the marker.
    stage.Run(WaveMessage::AnimationTime + 5.0 + WaveMessage::ShrinkTime + 3 * Frame);
    EXPECT_TRUE(message.IsSmall());
    const auto& rect = *message.GetSceneObject().GetComponent<engine::RectTransform>();
    // The second Show asked for 530; the marker stands at 408, so the ignored call left no trace
    // here either.
    EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().x, 408.0f);
    EXPECT_EQ(rect.GetSizeDelta(), WaveMessage::SmallSize);
    for (int wave = 1; wave <= 2; ++wave) {
        message.Refresh(wave);
        stage.Run(1.0);
        EXPECT_TRUE(message.IsActive()) << wave;
    }
    // The marker compares against the wave index given to Show, 3, and not the 4 it displays.
    message.Refresh(3);
    stage.Run(WaveMessage::AnimationTime + Frame);
    EXPECT_FALSE(message.IsActive());
    EXPECT_FALSE(message.GetSceneObject().IsActiveSelf());
}

TEST(WaveMessage, WaitsItsDelayAndLeavesInsteadOfWaitingForAWaveAlreadyUnderWay)
{
    MessageStage stage;
    auto& message = stage.Add<WaveMessage>("Air", stage.texts, "AIR", "icon", 120.0f, -150.0f);
    const auto& rect = *message.GetSceneObject().GetComponent<engine::RectTransform>();
    // Told beforehand that wave 0 is running, the message has nothing to wait for and must skip
    // the marker stage.
    message.Refresh(0);
    message.Show(0, 408.0f, 5.0f, 6.0f);
    stage.Run(5.9);
    EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().y, 120.0f) << "still hidden during its delay";
    // The rest of the delay, the slide in, 5 s of stay and the slide out, with no time for
    // shrinking.
    stage.Run(0.1 + WaveMessage::AnimationTime + 5.0 + WaveMessage::AnimationTime + 3 * Frame);
    EXPECT_FALSE(message.IsSmall());
    EXPECT_FALSE(message.IsActive());
}

TEST(NewWaveController, PopsStaysAndFadesOnRealTimeAndRestartsForANewWave)
{
    MessageStage stage;
    auto& banner = stage.Add<NewWaveController>("NewWave");
    banner.Init(stage.texts);
    EXPECT_FALSE(banner.IsShown());
    const auto& rect = *banner.GetSceneObject().GetComponent<engine::RectTransform>();
    // The number is shown as given, unlike WaveMessage, which adds one to an index.
    banner.Show(2);
    EXPECT_EQ(banner.Label().GetText(), "Wave 2");
    stage.Run(0.25);
    EXPECT_GT(rect.GetScale().x, 0.3f);
    EXPECT_LT(rect.GetScale().x, 0.7f);
    // About 3.75 s in, the banner has its full size and is partly faded, which places this moment
    // inside the fade-out.
    stage.Run(3.5);
    EXPECT_FLOAT_EQ(rect.GetScale().x, 1.0f);
    EXPECT_GT(banner.Label().GetAlpha(), 0.2f);
    EXPECT_LT(banner.Label().GetAlpha(), 0.9f) << "fading";

    // Called in mid-fade: both alpha and scale must start over, or the new wave would appear half
    // transparent.
    banner.Show(3);
    stage.Run(Frame);
    EXPECT_EQ(banner.Label().GetText(), "Wave 3");
    EXPECT_FLOAT_EQ(banner.Label().GetAlpha(), 1.0f);
    EXPECT_LT(rect.GetScale().x, 0.2f) << "popping up again";
    stage.Run(NewWaveController::AnimationTime + NewWaveController::FixedTime + NewWaveController::FadeOutTime + 3 * Frame);
    EXPECT_FALSE(banner.IsShown());
}

TEST(FlashingGraphic, BlendsBackAndForthAfterAnInvisibleDelay)
{
    MessageStage stage;
    engine::RectTransform& rect = stage.canvas->CreateChild("Icon");
    auto& image = rect.GetSceneObject().AddComponent<engine::UiImage>();
    const engine::Color start {1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color end {0.0f, 0.0f, 1.0f, 1.0f};
    rect.GetSceneObject().AddComponent<FlashingGraphic>(start, end, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(image.GetAlpha(), 0.0f);
    // The first half second is the invisible delay. The blend to the end colour takes 1 s, so blue
    // reads 0.5 after half of it, 1 at its end and 0.5 again on the way back.
    stage.Run(0.5);
    stage.Run(0.5);
    EXPECT_NEAR(image.GetColor().b, 0.5f, 0.05f);
    stage.Run(0.5);
    EXPECT_NEAR(image.GetColor().b, 1.0f, 0.05f) << "at the end colour";
    stage.Run(0.5);
    EXPECT_NEAR(image.GetColor().b, 0.5f, 0.05f) << "and back";
}

} // namespace
} // namespace gridhold::test
