/*
 * Feeds touches and mouse events into a test stage and checks which element hears of them. Tests
 * queue input and then tick the engine, with press, move and release in separate frames where
 * their order matters. The element hit by the press keeps the pointer until the release, and the
 * pointer is marked as consumed meanwhile, so that the game behind the interface can leave it
 * alone. Button clicks are counted through subscriptions, raw events through a recording handler.
 */
#include "UiTestStage.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiEventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridhold::engine {
namespace {

using testing::UiTestStage;

// Writes down every pointer event it gets.
class RecordingHandler : public UiPointerHandler {
public:
    void OnPointerDown(const PointerEventData& pointer) override { Record("down", pointer); }
    void OnPointerUp(const PointerEventData& pointer) override { Record("up", pointer); }
    void OnPointerClick(const PointerEventData& pointer) override { Record("click", pointer); }
    void OnBeginDrag(const PointerEventData& pointer) override { Record("begin", pointer); }
    void OnDrag(const PointerEventData& pointer, Vector2 delta) override
    {
        Record("drag", pointer);
        // The deltas are summed so that a test can tell whether any part of a move was lost.
        Dragged += delta;
    }
    void OnEndDrag(const PointerEventData& pointer) override { Record("end", pointer); }

    std::vector<std::string> Events;
    Vector2 Dragged;

private:
    // Touches are recorded by the bare event name and pointer id -1 gets a mark, so a mouse event
    // cannot pass for a touch in a comparison.
    void Record(const char* name, const PointerEventData& pointer) { Events.push_back(name + std::string(pointer.PointerId == -1 ? "(mouse)" : "")); }
};

class UiEventSystemTest : public ::testing::Test {
protected:
    // canvas refers to an object that stage creates, so stage has to be declared before it.
    UiEventSystemTest() : canvas(stage.AddCanvas("Hud")) {}

    // A 200 x 100 button centred at `centre` (the canvas is the screen, 1920 x 1080).
    UiButton& AddButton(RectTransform& parent, const std::string& name, Vector2 centre)
    {
        RectTransform& rect = UiTestStage::AddImage(parent, name, {0.0f, 0.0f}, {200.0f, 100.0f});
        // With the pivot in the middle the anchored position is the centre, so a button at (500,
        // 500) covers 400 to 600 by 450 to 550.
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition(centre);
        UiButton& button = rect.GetSceneObject().AddComponent<UiButton>();
        clicks[&button] = 0;
        subscriptions += button.Clicked.Subscribe([this, &button] { ++clicks[&button]; });
        return button;
    }

    UiEventSystem& events() { return UiEventSystem::Instance(stage.engine); }

    UiTestStage stage;
    UiCanvas& canvas;
    std::map<const UiButton*, int> clicks;
    // Declared last and so destroyed first: the subscriptions go while the stage and the clicks
    // their callbacks write to still exist.
    SubscriptionSet subscriptions;
};

TEST_F(UiEventSystemTest, TheElementDrawnLastTakesTheTap)
{
    UiButton& below = AddButton(canvas, "Below", {500.0f, 500.0f});
    UiButton& above = AddButton(canvas, "Above", {550.0f, 520.0f});
    // The point lies in both buttons, as Above covers 450 to 650 by 470 to 570. The next tap, at x
    // 420, is left of Above.
    stage.Tap(1, {520.0f, 510.0f});
    EXPECT_EQ(clicks[&below], 0);
    EXPECT_EQ(clicks[&above], 1);
    // Where only the lower one is, it takes the tap.
    stage.Tap(1, {420.0f, 460.0f});
    EXPECT_EQ(clicks[&below], 1);

    // A canvas sorted higher is drawn, and hit, over one created later.
    UiCanvas& popups = stage.AddCanvas("Popups", 5);
    UiButton& popupButton = AddButton(popups, "Close", {500.0f, 500.0f});
    UiCanvas& late = stage.AddCanvas("Late", 0);
    UiButton& lateButton = AddButton(late, "Late", {500.0f, 500.0f});
    // The buttons of all three canvases cover this point, so the sort order decides: 5 beats 0,
    // although the canvas with 0 was created later.
    stage.Tap(1, {500.0f, 500.0f});
    EXPECT_EQ(clicks[&popupButton], 1);
    EXPECT_EQ(clicks[&lateButton], 0);
    EXPECT_EQ(clicks[&above] + clicks[&below], 2);
}

TEST_F(UiEventSystemTest, APressOnTheInterfaceIsConsumedForTheWholeLifeOfThePointer)
{
    UiButton& button = AddButton(canvas, "Build", {500.0f, 500.0f});
    stage.input.TouchDown(1, {500.0f, 500.0f});
    stage.input.TouchDown(2, {1500.0f, 500.0f});
    stage.engine.Tick(0.02);
    EXPECT_TRUE(events().IsPointerConsumed(1));
    EXPECT_FALSE(events().IsPointerConsumed(2));
    EXPECT_TRUE(button.IsPressed());

    // The finger slides off onto the map and is lifted there: still the interface's, no click.
    stage.input.TouchMove(1, {1200.0f, 300.0f});
    stage.engine.Tick(0.02);
    stage.input.TouchUp(1);
    stage.input.TouchUp(2);
    stage.engine.Tick(0.02);
    // Consumption lasts through the frame of the release, so code that handles the release in that
    // frame can still tell whose it was. It ends with the tick after.
    EXPECT_TRUE(events().IsPointerConsumed(1));
    EXPECT_FALSE(events().IsPointerConsumed(2));
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks[&button], 0);
    stage.engine.Tick(0.02);
    EXPECT_FALSE(events().IsAnyPointerConsumed());

    // A finger that went down on the map and is lifted over the button is not a click either.
    stage.Tap(3, {1500.0f, 500.0f}, {500.0f, 500.0f});
    // A click needs both ends on the button: first the press alone and now the release alone have
    // failed to make one.
    EXPECT_EQ(clicks[&button], 0);
}

TEST_F(UiEventSystemTest, ButtonsThatAreNotInteractableStillKeepTapsOffTheMap)
{
    UiButton& locked = AddButton(canvas, "Locked", {500.0f, 500.0f});
    locked.SetInteractable(false);
    RectTransform& panel = canvas.CreateChild("Panel");
    panel.Place({0.0f, 0.0f}, {400.0f, 400.0f}, {1000.0f, 0.0f});
    auto& group = panel.GetSceneObject().AddComponent<CanvasGroup>();
    // The panel is placed at x 1000 and the button's centre lies 200 further along both axes,
    // which gives the point (1200, 200) tapped below.
    UiButton& grouped = AddButton(panel, "Grouped", {200.0f, 200.0f});
    // The group's flag reaches the buttons under it, though Grouped itself is still set to be
    // interactable.
    group.SetInteractable(false);

    for (const Vector2 point : {Vector2 {500.0f, 500.0f}, Vector2 {1200.0f, 200.0f}}) {
        stage.input.TouchDown(1, point);
        stage.engine.Tick(0.02);
        EXPECT_TRUE(events().IsPointerConsumed(1));
        stage.input.TouchUp(1);
        stage.engine.Tick(0.02);
    }
    EXPECT_EQ(clicks[&locked], 0);
    EXPECT_EQ(clicks[&grouped], 0);

    locked.SetInteractable(true);
    group.SetInteractable(true);
    stage.Tap(1, {500.0f, 500.0f});
    stage.Tap(1, {1200.0f, 200.0f});
    EXPECT_EQ(clicks[&locked], 1);
    EXPECT_EQ(clicks[&grouped], 1);
}

TEST_F(UiEventSystemTest, AGroupThatDoesNotBlockRaycastsLetsTapsThrough)
{
    UiButton& below = AddButton(canvas, "Below", {500.0f, 500.0f});
    RectTransform& overlay = UiTestStage::AddImage(canvas, "Overlay", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    auto& group = overlay.GetSceneObject().AddComponent<CanvasGroup>();
    UiButton& overlayButton = AddButton(overlay, "OverlayButton", {500.0f, 500.0f});

    // The flag covers the whole subtree: the overlay's image and the button inside it are both
    // passed over, although the button has no group of its own.
    group.SetBlocksRaycasts(false);
    stage.Tap(1, {500.0f, 500.0f});
    EXPECT_EQ(clicks[&below], 1);
    EXPECT_EQ(clicks[&overlayButton], 0);
    // Of the elements here only the overlay reaches this point, so the answer follows its group.
    EXPECT_FALSE(events().IsPointerOverUi({1500.0f, 900.0f}));

    // Blocking again, a fully transparent overlay still catches every tap.
    group.SetBlocksRaycasts(true);
    group.SetAlpha(0.0f);
    stage.Tap(1, {500.0f, 500.0f});
    EXPECT_EQ(clicks[&below], 1);
    EXPECT_EQ(clicks[&overlayButton], 1);
    EXPECT_TRUE(events().IsPointerOverUi({1500.0f, 900.0f}));
}

TEST_F(UiEventSystemTest, PressesDragsAndClicksReachTheHandlerOfTheElementHit)
{
    RectTransform& area = UiTestStage::AddImage(canvas, "Area", {0.0f, 0.0f}, {800.0f, 800.0f});
    auto& handler = area.GetSceneObject().AddComponent<RecordingHandler>();
    // A picture inside the area without a handler of its own passes its pointers up.
    UiTestStage::AddImage(area, "Icon", {0.5f, 0.5f}, {100.0f, 100.0f});

    stage.Tap(1, {400.0f, 400.0f});
    EXPECT_EQ(handler.Events, (std::vector<std::string> {"down", "up", "click"}));

    // A small wobble is still a click; a longer move is a drag, and a drag lifted inside clicks too.
    handler.Events.clear();
    // A move of 5 stays under the drag threshold, while the move of 100 further down goes over it.
    stage.Tap(1, {100.0f, 100.0f}, {105.0f, 100.0f});
    EXPECT_EQ(handler.Events, (std::vector<std::string> {"down", "up", "click"}));
    handler.Events.clear();
    stage.input.TouchDown(1, {100.0f, 100.0f});
    stage.engine.Tick(0.02);
    stage.input.TouchMove(1, {200.0f, 100.0f});
    stage.engine.Tick(0.02);
    stage.input.TouchMove(1, {300.0f, 150.0f});
    stage.engine.Tick(0.02);
    stage.input.TouchUp(1);
    stage.engine.Tick(0.02);
    // The drag begins and gets its first delta in the same frame. On release, up and click come
    // before end.
    EXPECT_EQ(handler.Events, (std::vector<std::string> {"down", "begin", "drag", "drag", "up", "click", "end"}));
    // From (100, 100) to (300, 150) the deltas are (100, 0) and (100, 50), so the stretch that
    // started the drag is counted too.
    EXPECT_EQ(handler.Dragged, (Vector2 {200.0f, 50.0f}));

    // A cancelled touch is lifted without a click.
    handler.Events.clear();
    stage.input.TouchDown(1, {100.0f, 100.0f});
    stage.engine.Tick(0.02);
    stage.input.TouchCancel(1);
    stage.engine.Tick(0.02);
    EXPECT_EQ(handler.Events, (std::vector<std::string> {"down", "up"}));
}

TEST_F(UiEventSystemTest, TheMouseClicksInFramesWithoutFingers)
{
    UiButton& button = AddButton(canvas, "Speed", {500.0f, 500.0f});
    // The button events carry no position; the press lands where the last move put the mouse.
    stage.input.MouseMove({500.0f, 500.0f});
    stage.input.MouseDown(MouseButton::Left);
    stage.engine.Tick(0.02);
    EXPECT_TRUE(events().IsPointerConsumed(UiEventSystem::MousePointerId));
    stage.input.MouseUp(MouseButton::Left);
    stage.engine.Tick(0.02);
    EXPECT_EQ(clicks[&button], 1);

    // A window that reports the mouse as a finger too clicks once.
    stage.input.MouseDown(MouseButton::Left);
    stage.input.TouchDown(0, {500.0f, 500.0f});
    stage.engine.Tick(0.02);
    stage.input.MouseUp(MouseButton::Left);
    stage.input.TouchUp(0);
    stage.engine.Tick(0.02);
    // One click from before and one more; counting mouse and finger apart would give 3.
    EXPECT_EQ(clicks[&button], 2);
}

TEST_F(UiEventSystemTest, AHandlerHiddenDuringThePressHearsNothingMore)
{
    RectTransform& area = UiTestStage::AddImage(canvas, "Area", {0.0f, 0.0f}, {800.0f, 800.0f});
    auto& handler = area.GetSceneObject().AddComponent<RecordingHandler>();
    stage.input.TouchDown(1, {100.0f, 100.0f});
    stage.engine.Tick(0.02);
    area.GetSceneObject().SetActive(false);
    stage.input.TouchUp(1);
    stage.engine.Tick(0.02);
    EXPECT_EQ(handler.Events, (std::vector<std::string> {"down"}));
    // The pointer stays with the interface until its release, even if the element that took it can
    // no longer be called.
    EXPECT_TRUE(events().IsPointerConsumed(1));

    // Destroyed during a press, it is never called again.
    area.GetSceneObject().SetActive(true);
    stage.input.TouchDown(1, {100.0f, 100.0f});
    stage.engine.Tick(0.02);
    area.GetSceneObject().Destroy();
    stage.engine.Tick(0.02);
    stage.input.TouchUp(1);
    stage.engine.Tick(0.02);
    // The handler went with its object, so its Events must not be read any more; the state of the
    // pointer is what is left to check.
    EXPECT_TRUE(events().IsPointerConsumed(1));
}

} // namespace
} // namespace gridhold::engine
