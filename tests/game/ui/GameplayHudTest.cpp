/*
 * Drives a GameplayHud on a headless UI stage and checks what the player would see and touch.
 * HudStage builds the texts, the ability panels and the HUD in that order, binds them to a
 * FakeLevel and ticks once before a test begins. From there a test raises the fake level's events,
 * calls the HUD directly or taps the screen at a button's centre. Taps and size checks need real
 * positions, so both go through ScreenRect, which lays out the canvas first.
 */
#include "engine/ui/UiTestStage.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/AbilityPanels.h"
#include "game/ui/ILevelStatus.h"
#include "game/ui/NewWaveController.h"
#include "game/ui/WaveMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace gridhold::test {
namespace {

using engine::Vector2;

// The two numbers give the HUD its starting labels. Later changes travel as the event's argument
// alone: raising an event does not touch the fields, so a test has to raise it to move a label.
class FakeLevel final : public ILevelStatus {
public:
    int Lifes() const override { return lifes; }
    int Money() const override { return money; }
    engine::Event<int>& LifesChanged() override { return onLifes; }
    engine::Event<int>& MoneyChanged() override { return onMoney; }

    int lifes = 20;
    int money = 250;
    engine::Event<int> onLifes;
    engine::Event<int> onMoney;
};

struct HudStage {
    explicit HudStage(engine::ScreenMetrics screen = engine::ScreenMetrics::FullScreen(1280, 720)) : stage(screen)
    {
        // The HUD puts the wave number, counted from one, in place of {0}.
        texts.AddLanguage("en", {{"GAMEPLAY_WAVE_INFO", "Wave"}, {"GAMEPLAY_NEW_WAVE", "Wave"}, {"GAMEPLAY_PLANE_WAVE_INDICATOR", "Air attack in wave {0}!"}});
        panels = &stage.scene->CreateObject("AbilityPanels").AddComponent<AbilityPanels>(texts);
        hud = &stage.scene->CreateObject("GameplayHud").AddComponent<GameplayHud>(texts, *panels);
        hud->Init(level, nullptr);
        stage.engine.Tick(0.02);
    }

    // Headless, layout runs only when asked.
    engine::Rect ScreenRect(const engine::UiButton& button) const
    {
        hud->GetSceneObject().GetComponent<engine::UiCanvas>()->RefreshLayout();
        return button.GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    }
    Vector2 Centre(const engine::UiButton& button) const { return ScreenRect(button).Center(); }

    engine::testing::UiTestStage stage;
    engine::Localization texts;
    FakeLevel level;
    AbilityPanels* panels = nullptr;
    GameplayHud* hud = nullptr;
};

TEST(GameplayHud, LabelsFollowTheLevelsLivesAndMoney)
{
    HudStage hud;
    EXPECT_EQ(hud.hud->LifeLabel().GetText(), "20");
    EXPECT_EQ(hud.hud->MoneyLabel().GetText(), "250");
    // A level without waves counts from the first of none.
    EXPECT_EQ(hud.hud->WaveLabel().GetText(), "Wave 1/0");
    // money is still 250 here, so "-15" on the label can only come from the event's argument. A
    // negative amount is printed as it is, not clamped to zero.
    hud.level.onMoney.Raise(-15);
    hud.level.onLifes.Raise(3);
    EXPECT_EQ(hud.hud->MoneyLabel().GetText(), "-15");
    EXPECT_EQ(hud.hud->LifeLabel().GetText(), "3");
}

TEST(GameplayHud, ButtonsShowSpeedAndPauseAndActOnlyWhileInputIsOn)
{
    HudStage hud;
    hud.hud->SetGamePlaySpeed(2.0f);
    hud.hud->SetGameState(GameState::Paused);
    EXPECT_TRUE(hud.hud->IsSelected(hud.hud->SpeedButton()));
    EXPECT_TRUE(hud.hud->IsSelected(hud.hud->PauseButton()));
    // Normal speed and any state other than Paused must clear the marks again; Finished stands for
    // such a state.
    hud.hud->SetGamePlaySpeed(1.0f);
    hud.hud->SetGameState(GameState::Finished);
    EXPECT_FALSE(hud.hud->IsSelected(hud.hud->SpeedButton()));
    EXPECT_FALSE(hud.hud->IsSelected(hud.hud->PauseButton()));

    int pauses = 0;
    const engine::Subscription counting = hud.hud->OnPause.Subscribe([&pauses] { ++pauses; });
    hud.stage.Tap(1, hud.Centre(hud.hud->PauseButton()));
    EXPECT_EQ(pauses, 1);
    hud.hud->DisableInput();
    // The same tap on the same spot must now leave the count at 1, which shows that DisableInput
    // stops the press and not merely the look of the button.
    hud.stage.Tap(1, hud.Centre(hud.hud->PauseButton()));
    EXPECT_EQ(pauses, 1);
}

TEST(GameplayHud, ButtonsAreLargeEnoughAndInsideTheScreenOnEveryShape)
{
    for (const auto& [width, height] : {std::pair {1280, 720}, std::pair {1024, 768}, std::pair {2400, 1080}, std::pair {2520, 1080}}) {
        HudStage hud(engine::ScreenMetrics::FullScreen(width, height));
        for (const engine::UiButton* button : {&hud.hud->PauseButton(), &hud.hud->SpeedButton(), &hud.hud->SettingsButton()}) {
            const engine::Rect rect = hud.ScreenRect(*button);
            // The size limit shrinks only on screens lower than 720. The four heights used here
            // are 720 or more, so the factor is capped at 1 and the limit stays 48; a height of
            // 540 would ask for 36.
            const float scale = static_cast<float>(height) / 720.0f;
            EXPECT_GE(rect.width, 48.0f * std::min(scale, 1.0f)) << width << "x" << height;
            EXPECT_GE(rect.XMin(), 0.0f);
            EXPECT_LE(rect.XMax(), static_cast<float>(width));
            EXPECT_LE(rect.YMax(), static_cast<float>(height));
        }
    }
}

TEST(GameplayHud, AnAutomaticBriefingGoesAfterFiveSecondsOfRealTimeEvenWhilePaused)
{
    HudStage hud;
    // Game time stands still from here, so only real time can end the briefing.
    hud.stage.engine.GetTime().SetTimeScale(0.0f);
    hud.hud->ShowBriefing("Hold the bridge", true);
    EXPECT_TRUE(hud.hud->IsBriefingShown());
    // 240 ticks of 0.02 s make 4.8 s, just short of the five seconds. The next 20 ticks bring it
    // to 5.2 s.
    for (int frame = 0; frame < 240; ++frame) {
        hud.stage.engine.Tick(0.02);
    }
    EXPECT_TRUE(hud.hud->IsBriefingShown());
    for (int frame = 0; frame < 20; ++frame) {
        hud.stage.engine.Tick(0.02);
    }
    EXPECT_FALSE(hud.hud->IsBriefingShown());
}

TEST(GameplayHud, TheLevelsWarningsReachTheirMessagesAndNoBannerShowsBeforeTheFirstWave)
{
    HudStage hud;
    EXPECT_FALSE(hud.hud->NewWaveBanner().IsShown());
    // Wave index 3 is announced as wave 4. The energy message must stay inactive, since the two
    // warnings have separate messages.
    hud.hud->ShowPlaneIndicator(3, 408.0f, 5.0f, 0.0f);
    EXPECT_TRUE(hud.hud->PlaneMessage().IsActive());
    EXPECT_EQ(hud.hud->PlaneMessage().Text().GetText(), "Air attack in wave 4!");
    EXPECT_FLOAT_EQ(hud.hud->PlaneMessage().SmallPosX(), 408.0f);
    EXPECT_FALSE(hud.hud->EnergyMessage().IsActive());
}

} // namespace
} // namespace gridhold::test
