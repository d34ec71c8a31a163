/*
 * Checks the card that presents a new enemy: what it shows, when a press counts, and when it
 * reports that it has closed. CardStage puts the screen on top of a HeadlessNewEnemyMenu, which
 * also records the enemy shown. A person's card waits for a press after the fade-in, while a bot's
 * card closes by itself around the headless menu's reading time.
 */
#include "content/ContentDatabase.h"
#include "content/enemies/Enemy.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTestStage.h"
#include "engine/ui/UiText.h"
#include "game/progress/TestContent.h"
#include "game/ui/HeadlessNewEnemyMenu.h"
#include "game/ui/MenuPanel.h"
#include "game/ui/NewEnemyMenuScreen.h"

#include <gtest/gtest.h>

namespace gridhold::test {
namespace {

constexpr double Frame = 0.02;

struct CardStage {
    // With personReads true the card waits for a press; with false it closes by itself.
    explicit CardStage(bool personReads)
    {
        texts.AddLanguage("en", {{"ENEMY_NAME_TROOPER", "Trooper"}, {"ENEMY_DESC_TROOPER", "Infantry on foot."}});
        inner = &stage.scene->CreateObject("Headless").AddComponent<HeadlessNewEnemyMenu>();
        card = &stage.scene->CreateObject("Card").AddComponent<NewEnemyMenuScreen>(texts, *inner, personReads);
        closes = card->OnClose.Subscribe([this] { ++closed; });
        // The level is paused while the card shows; the card runs on real time.
        stage.engine.GetTime().SetTimeScale(0.0f);
    }

    void Run(double seconds)
    {
        // Repeated subtraction of 0.02 can leave a tiny remainder, and the 1e-9 limit keeps that
        // from adding a frame.
        for (double left = seconds; left > 1e-9; left -= Frame) {
            stage.engine.Tick(Frame);
        }
    }

    // Sends the tap without running the clock, so a test can press during a fade or twice in a
    // row.
    void PressContinue()
    {
        card->Panel().Canvas().RefreshLayout();
        const engine::UiButton& button = *card->Panel().Buttons().front();
        stage.Tap(1, button.GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center());
    }

    const Enemy& Trooper() const { return *content.Content().Enemies().Find("trooper"); }

    TestContent content;
    engine::testing::UiTestStage stage;
    engine::Localization texts;
    HeadlessNewEnemyMenu* inner = nullptr;
    NewEnemyMenuScreen* card = nullptr;
    int closed = 0;
    // Declared last, so it is destroyed first, while the stage that owns the card still exists.
    engine::Subscription closes;
};

TEST(NewEnemyMenuScreen, ShowsTheEnemyAndTakesOnePressOnceFadedIn)
{
    CardStage card(true);
    card.card->Show(card.Trooper());
    EXPECT_TRUE(card.card->Panel().IsOpen());
    EXPECT_EQ(card.card->Name().GetText(), "Trooper");
    EXPECT_EQ(card.card->Description().GetText(), "Infantry on foot.");
    EXPECT_EQ(card.card->Preview().GetSprite(), card.Trooper().Icon());
    EXPECT_EQ(card.inner->ShownEnemies(), std::vector<std::string> {"trooper"});

    // A press during the fade-in does nothing, and the person's card never closes on its own.
    card.PressContinue();
    EXPECT_FALSE(card.card->IsUnlocked());
    card.Run(NewEnemyMenuScreen::AnimationTime);
    ASSERT_TRUE(card.card->IsUnlocked());
    card.Run(2.0);
    EXPECT_EQ(card.closed, 0);

    // Two presses in a row must still give a single close, and it is reported only after the
    // fade-out.
    card.PressContinue();
    card.PressContinue();
    EXPECT_EQ(card.closed, 0) << "the level resumes once the card has faded out";
    card.Run(NewEnemyMenuScreen::AnimationTime + Frame);
    EXPECT_EQ(card.closed, 1);
    EXPECT_FALSE(card.card->Panel().IsOpen());
    EXPECT_FALSE(card.inner->IsShown());
}

TEST(NewEnemyMenuScreen, ABotsCardClosesItselfAsItDoesHeadless)
{
    CardStage card(false);
    card.card->Show(card.Trooper());
    // Brackets the closing moment: still open two frames before ReadingSeconds, closed by one
    // frame after it.
    card.Run(HeadlessNewEnemyMenu::ReadingSeconds - 2 * Frame);
    EXPECT_EQ(card.closed, 0);
    card.Run(3 * Frame);
    EXPECT_EQ(card.closed, 1);
    EXPECT_FALSE(card.card->Panel().IsOpen());
}

} // namespace
} // namespace gridhold::test
