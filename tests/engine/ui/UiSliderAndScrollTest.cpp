/*
 * Drives a slider and a scroll view through simulated touches and checks both the value they keep
 * and the element they move. A touch passes from the stage through the engine's frames to the
 * component, which turns its position into a value. The layout must be refreshed before the touch
 * points are taken, since they are derived from screen rectangles.
 */
#include "engine/ui/UiTestStage.h"

#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"

#include <gtest/gtest.h>

namespace gridhold::engine::testing {
namespace {

TEST(UiSlider, APressOrADragSetsTheValueFromItsPlaceAndTheCodeRaisesNothing)
{
    UiTestStage stage;
    UiCanvas& canvas = stage.AddCanvas("Canvas");
    RectTransform& track = UiTestStage::AddImage(canvas, "Track", {0.5f, 0.5f}, {1000.0f, 100.0f});
    RectTransform& fill = track.CreateChild("Fill");
    auto& slider = track.GetSceneObject().AddComponent<UiSlider>();
    slider.SetFill(&fill);
    std::vector<float> heard;
    const Subscription changed = slider.ValueChanged.Subscribe([&heard](float value) { heard.push_back(value); });
    // A value set by code is clamped to 1 and raises no event; listeners hear only what the player
    // does.
    slider.SetValue(2.0f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);
    EXPECT_TRUE(heard.empty());

    canvas.RefreshLayout();
    const Rect& rect = track.GetScreenRect();
    // The track runs from 460 to 1460 pixels, so a quarter of it is 710. Press and release at one
    // point must raise a single change, not two.
    stage.Tap(1, {rect.x + rect.width * 0.25f, rect.y + rect.height / 2.0f});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(slider.GetValue(), 0.25f, 1e-3f);
    // The fill shows the value through its right anchor, so it resizes with the track.
    EXPECT_NEAR(fill.GetAnchorMax().x, 0.25f, 1e-3f);
    // Dragged past the end, it stops at 1.
    stage.Tap(1, {rect.x + rect.width * 0.5f, rect.y + 10.0f}, {rect.x + rect.width * 2.0f, rect.y + 10.0f});
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);
}

TEST(UiScrollView, TheContentFollowsADragWithinItsEndsAndShowsAPositionOnRequest)
{
    UiTestStage stage;
    UiCanvas& canvas = stage.AddCanvas("Canvas");
    RectTransform& viewport = UiTestStage::AddImage(canvas, "Viewport", {0.5f, 0.5f}, {1000.0f, 500.0f});
    auto& scroll = viewport.GetSceneObject().AddComponent<UiScrollView>();
    RectTransform& content = viewport.CreateChild("Content");
    content.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content.SetPivot({0.0f, 0.5f});
    // The width is 3000 units because the horizontal anchors coincide; the vertical ones span the
    // viewport, so 0 means its full height.
    content.SetSizeDelta({3000.0f, 0.0f});
    scroll.SetContent(&content);

    scroll.SetNormalizedPosition(0.5f);
    // The content is 2000 units wider than the viewport, so position p puts it at -2000 * p. This
    // works before the layout is first refreshed.
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().x, -1000.0f);
    EXPECT_FLOAT_EQ(scroll.GetNormalizedPosition(), 0.5f);

    canvas.RefreshLayout();
    const Vector2 centre = viewport.GetScreenRect().Center();
    // Dragging right shows more of the left; far enough, the left end and no further.
    stage.Tap(1, centre, {centre.x + 5000.0f, centre.y});
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().x, 0.0f);
    // The drag starts from 0 and asks for -5000, but stops where the content's right end meets the
    // viewport's.
    stage.Tap(1, centre, {centre.x - 5000.0f, centre.y});
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().x, -2000.0f);
    EXPECT_FLOAT_EQ(scroll.GetNormalizedPosition(), 1.0f);
}

} // namespace
} // namespace gridhold::engine::testing
