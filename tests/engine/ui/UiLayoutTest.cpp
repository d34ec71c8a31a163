#include "UiTestStage.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

namespace gridhold::engine {
namespace {

using testing::UiTestStage;

void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// The reference is 1920 x 1080. Matching by width on the 4:3 screen gives 1024 / 1920 = 0.533, so
// the canvas grows to 768 / 0.533 = 1440 units high; matching by height keeps it at 1080 and lets
// the width vary.
TEST(UiCanvasScale, MatchesTheReferenceByHeightOnWideScreensAndByWidthOtherwise)
{
    // Width and Height are pixels, Scale is pixels per canvas unit, and CanvasHeight is the screen
    // height divided by that scale.
    struct Case {
        int Width;
        int Height;
        float Scale;
        float CanvasHeight;
    };
    for (const Case& test : {Case {1024, 768, 1024.0f / 1920.0f, 768.0f * 1920.0f / 1024.0f}, // 4:3 by width
                             Case {1280, 720, 720.0f / 1080.0f, 1080.0f},                      // 16:9 by height
                             Case {2400, 1080, 1.0f, 1080.0f},                                 // 20:9
                             Case {2520, 1080, 1.0f, 1080.0f},                                 // 21:9
                             Case {1920, 1200, 1.0f, 1200.0f}}) {                              // 16:10 by width
        const ScreenMetrics screen = ScreenMetrics::FullScreen(test.Width, test.Height);
        // The cases share one test body, so a failure needs the width to tell which screen it came
        // from; no two cases have the same width.
        SCOPED_TRACE(test.Width);
        EXPECT_NEAR(UiCanvas::ScaleFor(screen, UiCanvas::MatchByAspect(screen)), test.Scale, 1e-5f);
        UiTestStage stage(screen);
        UiCanvas& canvas = stage.AddCanvas("Canvas");
        canvas.RefreshLayout();
        EXPECT_NEAR(canvas.GetSize().y, test.CanvasHeight, 0.01f);
    }
    // A blended match lies between the two on a log scale.
    EXPECT_NEAR(UiCanvas::ScaleFor(ScreenMetrics::FullScreen(3840, 1080), 0.5f), std::sqrt(2.0f), 1e-5f);
}

// A corner button, a centred panel and a bar across the top, on a safe area inset as a phone
// with a notch on the left would give it.
class UiAnchoredLayout : public ::testing::TestWithParam<std::tuple<int, int, float>> {};

// The same tree is checked on narrow and wide screens, with and without an inset. Expected
// positions mix two units: the inset is already in pixels, while element sizes and margins are
// canvas units and take the scale.
TEST_P(UiAnchoredLayout, KeepsCornersCentresAndBarsInsideTheSafeArea)
{
    const auto [width, height, inset] = GetParam();
    ScreenMetrics screen = ScreenMetrics::FullScreen(width, height);
    // Only the left side is cut, so the safe area's right edge stays at the full width. That is
    // why the corner button is measured from w, while the left corner and the bar start from the
    // inset.
    screen.SafeArea = {inset, 0.0f, static_cast<float>(width) - inset, static_cast<float>(height)};
    UiTestStage stage(screen);
    UiCanvas& canvas = stage.AddCanvas("Hud");
    RectTransform& safe = canvas.CreateChild("Safe");
    safe.GetSceneObject().AddComponent<SafeAreaFitter>();
    // The element's own top right corner sits at the anchor, moved in by 20 units on both axes.
    // Its near edges are therefore 20 + 120 = 140 units from the screen's right and top edges.
    RectTransform& corner = UiTestStage::AddImage(safe, "Pause", {1.0f, 1.0f}, {120.0f, 120.0f}, {-20.0f, -20.0f});
    RectTransform& leftCorner = UiTestStage::AddImage(safe, "Lives", {0.0f, 1.0f}, {200.0f, 80.0f});
    RectTransform& centre = UiTestStage::AddImage(safe, "Panel", {0.5f, 0.5f}, {600.0f, 400.0f});
    RectTransform& bar = safe.CreateChild("Bar");
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar.SetPivot({0.5f, 1.0f});
    // With the horizontal anchors apart, the size delta is added to the parent's width: -40 with a
    // centred pivot leaves a margin of 20 units on both sides. The vertical anchors coincide, so
    // 100 is the plain height.
    bar.SetSizeDelta({-40.0f, 100.0f});
    canvas.RefreshLayout();

    const float scale = canvas.GetScaleFactor();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    ExpectRect(safe.GetScreenRect(), screen.SafeArea);
    ExpectRect(corner.GetScreenRect(), {w - 140.0f * scale, h - 140.0f * scale, 120.0f * scale, 120.0f * scale});
    ExpectRect(leftCorner.GetScreenRect(), {inset, h - 80.0f * scale, 200.0f * scale, 80.0f * scale});
    // The panel centres on the safe area and not on the screen. At 1280 pixels with an inset of 44
    // this is 44 + 1236 / 2 = 662, and at a scale of 2/3 the 600 unit panel runs from 462 to 862.
    const float safeCentre = inset + (w - inset) * 0.5f;
    ExpectRect(centre.GetScreenRect(), {safeCentre - 300.0f * scale, h * 0.5f - 200.0f * scale, 600.0f * scale, 400.0f * scale});
    ExpectRect(bar.GetScreenRect(), {inset + 20.0f * scale, h - 100.0f * scale, w - inset - 40.0f * scale, 100.0f * scale});
}

// Pairs of the same shape differ in the inset alone, so a failure of only the second one points to
// the safe area and not to the scale.
INSTANTIATE_TEST_SUITE_P(Shapes, UiAnchoredLayout,
                         ::testing::Values(std::make_tuple(1024, 768, 0.0f), std::make_tuple(1024, 768, 60.0f),
                                           std::make_tuple(1280, 720, 0.0f), std::make_tuple(1280, 720, 44.0f),
                                           std::make_tuple(2520, 1080, 0.0f), std::make_tuple(2520, 1080, 132.0f)));

TEST(UiLayout, FollowsTheScreenWhenTheWindowChangesSize)
{
    UiTestStage stage(ScreenMetrics::FullScreen(1280, 720));
    UiCanvas& canvas = stage.AddCanvas("Hud");
    RectTransform& corner = UiTestStage::AddImage(canvas, "Pause", {1.0f, 1.0f}, {100.0f, 100.0f});
    canvas.RefreshLayout();
    // At 1280 x 720 the scale is 2/3, so 100 units become 66.667 pixels, measured back from the
    // top right corner.
    ExpectRect(corner.GetScreenRect(), {1280.0f - 66.667f, 720.0f - 66.667f, 66.667f, 66.667f});
    // SetScreen also runs a frame, which lets the engine take in the new size before the layout is
    // refreshed. At 2400 x 1080 the scale is 1 and the corner moves to 2400 - 100 = 2300.
    stage.SetScreen(ScreenMetrics::FullScreen(2400, 1080));
    canvas.RefreshLayout();
    ExpectRect(corner.GetScreenRect(), {2300.0f, 980.0f, 100.0f, 100.0f});
}

TEST(UiLayout, ScaleShrinksAnElementAndItsChildrenTowardsItsPivot)
{
    UiTestStage stage;
    UiCanvas& canvas = stage.AddCanvas("Hud");
    RectTransform& tip = UiTestStage::AddImage(canvas, "Tip", {0.5f, 0.5f}, {400.0f, 200.0f});
    RectTransform& label = UiTestStage::AddImage(tip, "Label", {0.0f, 0.0f}, {100.0f, 50.0f});
    tip.SetScale({0.5f, 0.5f});
    canvas.RefreshLayout();
    // The centred pivot stays at (960, 540) while 400 x 200 shrinks to 200 x 100 around it. The
    // label keeps to the tip's bottom left corner, now (860, 490), and is halved along with it.
    ExpectRect(tip.GetScreenRect(), {960.0f - 100.0f, 540.0f - 50.0f, 200.0f, 100.0f});
    ExpectRect(label.GetScreenRect(), {860.0f, 490.0f, 50.0f, 25.0f});
    // Offsets move the corners independently.
    label.SetOffsetMax({150.0f, 50.0f});
    // GetSize is in the element's own units: 150 wide although the parent's scale is 0.5. Moving
    // the upper right corner leaves the lower left offset at zero.
    EXPECT_EQ(label.GetSize(), (Vector2 {150.0f, 50.0f}));
    EXPECT_EQ(label.GetOffsetMin(), (Vector2 {0.0f, 0.0f}));
}

TEST(UiLayout, InactiveElementsAreNotLaidOut)
{
    UiTestStage stage;
    UiCanvas& canvas = stage.AddCanvas("Hud");
    RectTransform& panel = UiTestStage::AddImage(canvas, "Panel", {0.5f, 0.5f}, {400.0f, 200.0f});
    UiTestStage::AddImage(panel, "Child", {0.5f, 0.5f}, {10.0f, 10.0f});
    panel.GetSceneObject().SetActive(false);
    canvas.RefreshLayout();
    // The canvas lists itself first. Deactivating the panel also drops its child, though the child
    // itself was never deactivated. The count is asserted so that indexing below cannot run past
    // the end.
    ASSERT_EQ(canvas.GetElements().size(), 1u);
    EXPECT_EQ(canvas.GetElements()[0].Rect, &canvas);
}

TEST(UiLayoutGroup, LinesChildrenUpByAlignmentAndFitsItsContent)
{
    UiTestStage stage;
    UiCanvas& canvas = stage.AddCanvas("Hud");
    RectTransform& row = canvas.CreateChild("Row");
    // Anchored at the bottom centre, the row starts at 960 - 500 = 460 and stands on the screen's
    // lower edge.
    row.Place({0.5f, 0.0f}, {1000.0f, 200.0f});
    auto& group = row.GetSceneObject().AddComponent<LayoutGroup>();
    group.SetSpacing(10.0f);
    // The first two values pad the sides and the last two the top and bottom, which gives 40 units
    // across and 10 up in the fitted size below.
    group.SetPadding({20.0f, 20.0f, 5.0f, 5.0f});
    group.SetAlignment(LayoutGroup::Alignment::MiddleCenter);
    RectTransform& first = UiTestStage::AddImage(row, "A", {}, {100.0f, 100.0f});
    RectTransform& hidden = UiTestStage::AddImage(row, "Hidden", {}, {100.0f, 100.0f});
    RectTransform& second = UiTestStage::AddImage(row, "B", {}, {150.0f, 50.0f});
    // An inactive child must take neither width nor spacing. Counted in, it would raise the
    // content from 100 + 10 + 150 = 260 to 370 units.
    hidden.GetSceneObject().SetActive(false);
    canvas.RefreshLayout();
    // The row is 1000 wide from x 460; its two children take 260 of it, centred.
    ExpectRect(first.GetScreenRect(), {460.0f + 370.0f, 50.0f, 100.0f, 100.0f});
    // B starts after A's 100 units and the spacing of 10, so 370 + 110 = 480 from the row's left
    // edge. Its 50 units are centred in the height of 200, from 75.
    ExpectRect(second.GetScreenRect(), {460.0f + 480.0f, 75.0f, 150.0f, 50.0f});

    // Fitting both axes replaces the 1000 x 200 size with content plus padding: 260 + 40 = 300
    // wide, and the tallest child's 100 + 10 = 110 high. The row stays centred at 960, so its left
    // edge moves to 810.
    row.GetSceneObject().AddComponent<ContentSizeFitter>().SetFit(true, true);
    canvas.RefreshLayout();
    EXPECT_EQ(row.GetSize(), (Vector2 {300.0f, 110.0f}));
    ExpectRect(first.GetScreenRect(), {810.0f + 20.0f, 5.0f, 100.0f, 100.0f});
}

TEST(UiLayoutGroup, ColumnsRunTopDownAndCanShareTheirSpace)
{
    UiTestStage stage;
    UiCanvas& canvas = stage.AddCanvas("Hud");
    RectTransform& column = canvas.CreateChild("Column");
    column.Place({0.0f, 0.0f}, {200.0f, 320.0f});
    auto& group = column.GetSceneObject().AddComponent<LayoutGroup>();
    group.SetDirection(LayoutGroup::Direction::Vertical);
    group.SetSpacing(10.0f);
    // The group now sets the children's width and height, so their own 1 x 1 sizes do not matter.
    // Both get the full 200 across and half of what the spacing leaves: (320 - 10) / 2 = 155.
    group.SetControlChildSize(true, true);
    RectTransform& top = UiTestStage::AddImage(column, "Top", {}, {1.0f, 1.0f});
    RectTransform& bottom = UiTestStage::AddImage(column, "Bottom", {}, {1.0f, 1.0f});
    canvas.RefreshLayout();
    // The first child is on top, and y counts upwards, so it starts above the second one and the
    // gap: 155 + 10 = 165.
    ExpectRect(top.GetScreenRect(), {0.0f, 165.0f, 200.0f, 155.0f});
    ExpectRect(bottom.GetScreenRect(), {0.0f, 0.0f, 200.0f, 155.0f});
}

TEST(UiText, WrapsBetweenWordsAndKeepsLongWordsWhole)
{
    const TextMeasurer measurer;
    const float tenLetters = measurer.LineWidth("three four", 10.0f);
    EXPECT_EQ(UiText::WrapLines("one two three four", tenLetters, 10.0f, measurer, true),
              (std::vector<std::string> {"one two", "three four"}));
    EXPECT_EQ(UiText::WrapLines("unbreakableword ok", tenLetters, 10.0f, measurer, true),
              (std::vector<std::string> {"unbreakableword", "ok"}));
    EXPECT_EQ(UiText::WrapLines("first\nsecond line here", tenLetters, 10.0f, measurer, false),
              (std::vector<std::string> {"first", "second line here"}));
    EXPECT_EQ(UiText::WrapLines("", tenLetters, 10.0f, measurer, true), (std::vector<std::string> {""}));
}

TEST(UiText, FitterSizesAnElementToItsText)
{
    UiTestStage stage;
    UiCanvas& canvas = stage.AddCanvas("Hud");
    RectTransform& bubble = canvas.CreateChild("Bubble");
    auto& text = bubble.GetSceneObject().AddComponent<UiText>();
    text.SetFontSize(20.0f);
    text.SetText("Wave 3\nof 12");
    bubble.GetSceneObject().AddComponent<ContentSizeFitter>().SetFit(true, true);
    canvas.RefreshLayout();
    EXPECT_NEAR(bubble.GetSize().x, canvas.GetTextMeasurer().LineWidth("Wave 3", 20.0f), 1e-4f);
    EXPECT_NEAR(bubble.GetSize().y, 2.0f * 20.0f * UiText::LineSpacing, 1e-4f);
}

TEST(UiImage, FillAmountStaysWithinItsRange)
{
    UiImage image;
    image.SetFilled(UiImage::FillMethod::Radial360, UiImage::FillOrigin::Top);
    EXPECT_EQ(image.GetType(), UiImage::Type::Filled);
    // NaN has to be caught apart from the range: comparisons with it are false, so a clamp made of
    // them can let it through. It is kept as 0, and the equality check would fail on a stored NaN.
    for (const auto& [given, kept] : {std::pair {0.25f, 0.25f}, std::pair {-1.0f, 0.0f}, std::pair {3.0f, 1.0f},
                                      std::pair {std::nanf(""), 0.0f}}) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.GetFillAmount(), kept);
    }
}

} // namespace
} // namespace gridhold::engine
