/*
 * Taps the ability and booster buttons of AbilityPanels on a headless stage and checks their
 * looks, counts, events, sounds and screen rectangles. Each test builds a PanelsStage, adds
 * buttons through the panels and holds the returned interface for commands, while the drawn button
 * behind it is read for results. Time has two clocks: the test ticks the AbilityTimer by hand, and
 * an engine tick then lets the buttons redraw from it. Rectangles go through ScreenRect, which
 * lays out the canvas first.
 */
#include "engine/ui/UiTestStage.h"

#include "content/abilities/Ability.h"
#include "content/abilities/Booster.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/abilities/AbilityTimer.h"
#include "game/progress/TestContent.h"
#include "game/shell/SoundSettings.h"
#include "game/ui/AbilityButton.h"
#include "game/ui/AbilityPanels.h"
#include "game/ui/BoosterButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace gridhold::test {
namespace {

using engine::Vector2;

struct PanelsStage {
    // The default of 1280x720 is the size at which the scale in the last test is exactly 1.
    explicit PanelsStage(engine::ScreenMetrics screen = engine::ScreenMetrics::FullScreen(1280, 720)) : stage(screen)
    {
        texts.AddLanguage("en", {{"HUD_BOOSTERS", "Boosters"}});
        panels = &stage.scene->CreateObject("AbilityPanels").AddComponent<AbilityPanels>(texts);
        stage.engine.Tick(0.02);
    }

    // Headless, layout runs only when asked.
    engine::Rect ScreenRect(const engine::RectTransform& rect) const
    {
        // Without this refresh, a button added or unfolded since the last layout would report an
        // old rectangle and the tap would miss it.
        panels->GetSceneObject().GetComponent<engine::UiCanvas>()->RefreshLayout();
        return rect.GetScreenRect();
    }
    void Tap(const engine::RectTransform& rect) { stage.Tap(1, ScreenRect(rect).Center()); }
    // A running total since the stage was built, so tests compare it with all taps so far. The
    // cast to a reference throws if the engine has another audio device.
    int Clicks() { return dynamic_cast<engine::SilentAudioDevice&>(stage.engine.GetAudio()).CountPlays(SoundSettings {}.ButtonClickSound); }

    // Tests name their PanelsStage "stage" too, so stage.stage.engine in them is the engine of
    // this inner stage.
    engine::testing::UiTestStage stage;
    engine::Localization texts;
    TestContent content;
    AbilityPanels* panels = nullptr;
};

TEST(AbilityPanels, ATapOnAnAbilityButtonGoesToTheManagerReadyOrNotButOnlyAReadyOneClicksAndADisabledOneTakesNone)
{
    PanelsStage stage;
    // The button is given this same timer, so ticking it here is what charges the button.
    AbilityTimer timer(stage.content.GetAbility("bomb"));
    IAbilityButton& button = stage.panels->AddAbility(stage.content.GetAbility("bomb"), timer);
    const AbilityButton& drawn = *stage.panels->AbilityButtons().at(0);
    EXPECT_EQ(drawn.GetSceneObject().GetName(), "AbilityButton_bomb");
    // AddAbility returns the drawn component itself through its interface, so commands on one show
    // on the other.
    EXPECT_EQ(&button, static_cast<const IAbilityButton*>(&drawn));

    int clicks = 0;
    const engine::Subscription counting = button.OnClickEvent.Subscribe([&](IAbilityButton& clicked, const Ability& ability) {
        EXPECT_EQ(&clicked, &button);
        EXPECT_EQ(ability.Id(), "bomb");
        ++clicks;
    });
    // Still recharging: the manager hears the press and decides, in silence.
    stage.Tap(drawn.Rect());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stage.Clicks(), 0);
    // The bomb's whole recharge in one step. The next tap then counts as the second event but only
    // the first sound.
    timer.Tick(30.0f);
    stage.Tap(drawn.Rect());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(stage.Clicks(), 1);
    button.SetSelected(true);
    EXPECT_EQ(drawn.GetLook(), AbilityButton::Look::Selected);

    button.SetSelected(false);
    button.Disable();
    // A disabled button raises no event at all, unlike a recharging one, so the count stays at 2.
    stage.Tap(drawn.Rect());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(drawn.GetLook(), AbilityButton::Look::Disabled);
    // Enabled again, it recharges from an empty icon.
    button.Enable();
    // The test never reset the timer, which had run its full 30 seconds, so the empty icon comes
    // from disabling and enabling alone.
    EXPECT_EQ(drawn.GetLook(), AbilityButton::Look::Idle);
    EXPECT_FLOAT_EQ(drawn.Fill(), 0.0f);
}

TEST(AbilityPanels, TheAbilityIconFillsWithItsRechargeAndShowsReadyWhenTheTimerFinishes)
{
    PanelsStage stage;
    // The bomb recharges in 30 seconds.
    AbilityTimer timer(stage.content.GetAbility("bomb"));
    IAbilityButton& button = stage.panels->AddAbility(stage.content.GetAbility("bomb"), timer);
    const AbilityButton& drawn = *stage.panels->AbilityButtons().at(0);
    EXPECT_FLOAT_EQ(drawn.Fill(), 0.0f);
    EXPECT_EQ(drawn.GetLook(), AbilityButton::Look::Idle);

    // 12 of 30 seconds gives a fill of 0.4. The engine tick that follows must not advance the
    // timer itself, or the fill would overshoot.
    timer.Tick(12.0f);
    stage.stage.engine.Tick(0.02);
    EXPECT_FLOAT_EQ(drawn.Fill(), 0.4f);
    EXPECT_EQ(drawn.GetLook(), AbilityButton::Look::Idle);

    // 12 + 18 reaches the 30 seconds exactly, which already counts as ready.
    timer.Tick(18.0f);
    stage.stage.engine.Tick(0.02);
    EXPECT_TRUE(button.IsReady());
    EXPECT_FLOAT_EQ(drawn.Fill(), 1.0f);
    EXPECT_EQ(drawn.GetLook(), AbilityButton::Look::Ready);

    // Used: the manager restarts the timer and the fill starts over.
    timer.Reset(0.0f);
    stage.stage.engine.Tick(0.02);
    EXPECT_FLOAT_EQ(drawn.Fill(), 0.0f);
    EXPECT_EQ(drawn.GetLook(), AbilityButton::Look::Idle);
}

TEST(AbilityPanels, BoosterCountsFollowTheStockAndAnEmptyButtonIsLocked)
{
    PanelsStage stage;
    // One booster in stock and one without, to compare a usable button with a locked one. The list
    // keeps the order of adding.
    IBoosterButton& bomb = stage.panels->AddBooster(stage.content.GetBooster("booster_bomb"), 1);
    stage.panels->AddBooster(stage.content.GetBooster("booster_emp"), 0);
    const BoosterButton& drawnBomb = *stage.panels->BoosterButtons().at(0);
    const BoosterButton& drawnEmp = *stage.panels->BoosterButtons().at(1);
    EXPECT_EQ(drawnBomb.GetSceneObject().GetName(), "BoosterButton_booster_bomb");
    EXPECT_EQ(drawnBomb.CountLabel().GetText(), "1");
    EXPECT_EQ(drawnEmp.CountLabel().GetText(), "0");
    EXPECT_EQ(drawnEmp.GetLook(), BoosterButton::Look::Locked);

    int clicks = 0;
    const engine::Subscription counting = bomb.OnClickEvent.Subscribe([&clicks](IBoosterButton&, const Booster&) { ++clicks; });
    // The booster panel starts folded in, so it must be shown before its buttons can be tapped.
    stage.panels->Show();
    stage.stage.engine.Tick(0.02);
    stage.Tap(drawnBomb.Rect());
    EXPECT_EQ(clicks, 1);
    bomb.SetSelected(true);
    stage.stage.engine.Tick(0.02);
    EXPECT_EQ(drawnBomb.GetLook(), BoosterButton::Look::Selected);

    bomb.SetSelected(false);
    // The listener above only counts clicks; the use is reported by this call, which takes the
    // stock from 1 to 0 and locks the button although nothing else changed.
    bomb.BoosterWasUsed();
    stage.stage.engine.Tick(0.02);
    EXPECT_EQ(drawnBomb.CountLabel().GetText(), "0");
    EXPECT_EQ(drawnBomb.GetLook(), BoosterButton::Look::Locked);
    EXPECT_FALSE(drawnBomb.Button().IsInteractable());
    // The locked button swallows the tap, so the count of events stays at 1.
    stage.Tap(drawnBomb.Rect());
    EXPECT_EQ(clicks, 1);
}

TEST(AbilityPanels, TheToggleRaisesThePanelsClickAndThePanelFoldsOutOnlyWhileOpen)
{
    PanelsStage stage;
    stage.panels->AddBooster(stage.content.GetBooster("booster_bomb"), 2);
    IBoostersPanel& panel = stage.panels->GetBoostersPanel();
    // The manager listens to the toggle and switches the panel.
    const engine::Subscription switching = panel.OnPanelButtonClicked.Subscribe([&panel] { panel.SwitchState(); });
    EXPECT_FALSE(stage.panels->BoosterPanel().GetSceneObject().IsActiveInHierarchy());

    // The tap reaches the panel only through the subscription above: the toggle raises its event
    // and the listener opens the panel.
    stage.Tap(*stage.panels->PanelToggle().GetSceneObject().GetComponent<engine::RectTransform>());
    EXPECT_TRUE(panel.IsActive());
    EXPECT_TRUE(stage.panels->BoosterPanel().GetSceneObject().IsActiveInHierarchy());

    // The panel and its toggle are hidden by separate calls, so both are needed to clear the
    // screen.
    panel.Hide();
    panel.HidePanelButton();
    stage.stage.engine.Tick(0.02);
    EXPECT_FALSE(stage.panels->BoosterPanel().GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(stage.panels->PanelToggle().GetSceneObject().IsActiveInHierarchy());
}

TEST(AbilityPanels, ButtonsAreLargeEnoughAndInsideTheScreenOnEveryShape)
{
    // The shapes are 16:9, 4:3, 20:9 and 21:9.
    for (const auto& [width, height] : {std::pair {1280, 720}, std::pair {1024, 768}, std::pair {2400, 1080}, std::pair {2520, 1080}}) {
        PanelsStage stage(engine::ScreenMetrics::FullScreen(width, height));
        // One timer serves all four abilities, which is enough because only positions and sizes
        // are checked.
        AbilityTimer timer(stage.content.GetAbility("bomb"));
        for (const char* ability : {"bomb", "emp", "airstrike", "teleport"}) {
            stage.panels->AddAbility(stage.content.GetAbility(ability), timer);
        }
        for (const char* booster : {"booster_bomb", "booster_emp", "booster_money", "booster_lifes"}) {
            stage.panels->AddBooster(stage.content.GetBooster(booster), 3);
        }
        // The panel is opened so that its buttons take part in the layout and the widest
        // arrangement is measured.
        stage.panels->Show();
        stage.stage.engine.Tick(0.02);
        std::vector<const engine::RectTransform*> rects {stage.panels->PanelToggle().GetSceneObject().GetComponent<engine::RectTransform>()};
        for (const AbilityButton* button : stage.panels->AbilityButtons()) {
            rects.push_back(&button->Rect());
        }
        for (const BoosterButton* button : stage.panels->BoosterButtons()) {
            rects.push_back(&button->Rect());
        }
        // Screens lower than 720 would get a smaller minimum. All four heights here are at least
        // 720, for example 768 / 720 = 1.07 capped to 1, so each button must be 48 pixels wide.
        const float scale = std::min(static_cast<float>(height) / 720.0f, 1.0f);
        for (const engine::RectTransform* rect : rects) {
            const engine::Rect screen = stage.ScreenRect(*rect);
            EXPECT_GE(screen.width, 48.0f * scale) << width << "x" << height;
            EXPECT_GE(screen.XMin(), 0.0f) << width << "x" << height;
            EXPECT_GE(screen.YMin(), 0.0f) << width << "x" << height;
            EXPECT_LE(screen.XMax(), static_cast<float>(width)) << width << "x" << height;
        }
        // The last ability button and the open panel's first booster do not overlap.
        const engine::Rect lastAbility = stage.ScreenRect(stage.panels->AbilityButtons().back()->Rect());
        const engine::Rect panel = stage.ScreenRect(stage.panels->BoosterPanel());
        EXPECT_LT(lastAbility.XMax(), panel.XMin()) << width << "x" << height;
    }
}

} // namespace
} // namespace gridhold::test
