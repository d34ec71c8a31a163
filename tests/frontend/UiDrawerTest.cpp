#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "frontend/GameWindow.h"
#include "frontend/OffscreenWindowTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace gridhold::frontend {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color Red {1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Blue {0.0f, 0.0f, 1.0f, 1.0f};

// The bounds of some pixels of a picture, in its rows from the top.
struct Box {
    int Count = 0;
    int Left = 1 << 20, Right = -1, Top = 1 << 20, Bottom = -1;
    void Add(int x, int y)
    {
        ++Count;
        Left = std::min(Left, x);
        Right = std::max(Right, x);
        Top = std::min(Top, y);
        Bottom = std::max(Bottom, y);
    }
};

bool IsWhite(const FrameImage::Pixel& pixel)
{
    return pixel.r > 240 && pixel.g > 240 && pixel.b > 240;
}

// Draws interface trees over a red battlefield in a hidden 320 x 180 window: the canvas is the
// 1920 x 1080 reference at a sixth, so six canvas units make a pixel.
class UiDrawerTest : public OffscreenWindowTest {
protected:
    // The base fixture's SetUp has to run first, as it prepares what this one builds on. The red
    // square is scaled to 20 x 20 units so that it fills the view, and pixels without interface
    // read as pure red.
    void SetUp() override
    {
        OffscreenWindowTest::SetUp();
        engine::Scene& root = Root();
        engine::SceneObject& ground = root.CreateObject("Ground");
        ground.GetNode().SetLocalScale({20.0f, 20.0f, 1.0f});
        auto& sprite = ground.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("square");
        sprite.SetColor(Red);
        canvas = &root.CreateObject("Hud").AddComponent<engine::UiCanvas>();
        engine.Tick(0.02);
    }

    // A plain blue image of `size` pixels with its lower-left corner `at` pixels from the
    // picture's lower-left corner.
    engine::UiImage& AddImage(engine::RectTransform& parent, Vector2 at, Vector2 size)
    {
        engine::RectTransform& rect = parent.CreateChild("Image");
        // The size and offset are given in pixels and multiplied by six into canvas units: 40 x 20
        // pixels become 240 x 120 units.
        rect.Place({0.0f, 0.0f}, size * 6.0f, at * 6.0f);
        auto& image = rect.GetSceneObject().AddComponent<engine::UiImage>();
        image.SetColor(Blue);
        return image;
    }

    // The pixel `x` right of and `y` above the picture's lower-left corner.
    FrameImage::Pixel At(const FrameImage& frame, int x, int y) const { return frame.At(x, 179 - y); }

    // Not owned here: the canvas is a component of the Hud object in the scene.
    engine::UiCanvas* canvas = nullptr;
};

TEST_F(UiDrawerTest, ImagesAreDrawnOverTheBattlefieldWhereTheLayoutPutsThem)
{
    AddImage(*canvas, {10.0f, 10.0f}, {40.0f, 20.0f});
    const FrameImage frame = window->Capture(engine);
    // The image covers x 10 to 50 and y 10 to 30. The first two probes lie 2 pixels inside
    // opposite corners, the next two 2 pixels past the right and the upper edge.
    EXPECT_EQ(At(frame, 12, 12).b, 255);
    EXPECT_EQ(At(frame, 48, 28).b, 255);
    EXPECT_EQ(At(frame, 52, 12).r, 255);
    EXPECT_EQ(At(frame, 12, 32).r, 255);
}

TEST_F(UiDrawerTest, FilledImagesShowTheirShareFromTheirOrigin)
{
    engine::UiImage& bar = AddImage(*canvas, {0.0f, 0.0f}, {100.0f, 20.0f});
    bar.SetFilled(engine::UiImage::FillMethod::Horizontal, engine::UiImage::FillOrigin::Right);
    // A quarter of 100 pixels from the right leaves x 75 to 100 blue, so 90 is blue and 60 is red.
    bar.SetFillAmount(0.25f);
    engine::UiImage& column = AddImage(*canvas, {200.0f, 0.0f}, {20.0f, 100.0f});
    column.SetFilled(engine::UiImage::FillMethod::Vertical, engine::UiImage::FillOrigin::Bottom);
    // Half of 100 pixels from the bottom leaves y 0 to 50 blue, so 20 is blue and 80 is red.
    column.SetFillAmount(0.5f);
    // A dial a quarter full, sweeping clockwise from the top: the upper right quarter.
    engine::UiImage& dial = AddImage(*canvas, {100.0f, 100.0f}, {60.0f, 60.0f});
    dial.SetFilled(engine::UiImage::FillMethod::Radial360, engine::UiImage::FillOrigin::Top, true);
    dial.SetFillAmount(0.25f);
    const FrameImage frame = window->Capture(engine);
    EXPECT_EQ(At(frame, 90, 10).b, 255);
    EXPECT_EQ(At(frame, 60, 10).r, 255);
    EXPECT_EQ(At(frame, 210, 20).b, 255);
    EXPECT_EQ(At(frame, 210, 80).r, 255);
    // The dial's centre is (130, 130); the four probes lie 15 pixels from it along both axes, one
    // in each quarter.
    EXPECT_EQ(At(frame, 145, 145).b, 255);
    EXPECT_EQ(At(frame, 115, 145).r, 255);
    EXPECT_EQ(At(frame, 145, 115).r, 255);
    EXPECT_EQ(At(frame, 115, 115).r, 255);
}

TEST_F(UiDrawerTest, AlphaGroupsFadeEverythingBelowThem)
{
    engine::RectTransform& panel = canvas->CreateChild("Panel");
    // The panel fills the canvas, so the child's offsets still count from the picture's lower left
    // corner.
    panel.Stretch();
    auto& group = panel.GetSceneObject().AddComponent<engine::CanvasGroup>();
    AddImage(panel, {10.0f, 10.0f}, {40.0f, 40.0f});
    group.SetAlpha(0.0f);
    EXPECT_EQ(At(window->Capture(engine), 30, 30).b, 0);
    group.SetAlpha(0.5f);
    const FrameImage::Pixel half = At(window->Capture(engine), 30, 30);
    // At half alpha, blue over red gives 255 x 0.5 = 127.5 in both channels; the tolerance of 2
    // leaves room for rounding.
    EXPECT_NEAR(half.b, 128, 2);
    EXPECT_NEAR(half.r, 127, 2);
}

TEST_F(UiDrawerTest, SlicedSpritesCoverTheirWholeRectangle)
{
    engine::UiImage& panel = AddImage(*canvas, {20.0f, 20.0f}, {200.0f, 60.0f});
    panel.SetSprite("square");
    // A sliced sprite is drawn in pieces, with borders kept apart from the stretched middle. The
    // probes near three corners and in the centre would show red if a piece were left out or
    // misplaced.
    panel.SetSliced({0.3f, 0.3f, 0.3f, 0.3f});
    const FrameImage frame = window->Capture(engine);
    for (const auto& [x, y] : {std::pair {22, 22}, std::pair {120, 50}, std::pair {218, 78}, std::pair {22, 78}}) {
        EXPECT_EQ(At(frame, x, y).b, 255) << x << "," << y;
    }
    // The rectangle ends at x = 20 + 200 = 220, so this pixel lies just beyond it.
    EXPECT_EQ(At(frame, 222, 50).r, 255);
}

TEST_F(UiDrawerTest, TextsAreDrawnWithTheirOutlineAllAround)
{
    engine::RectTransform& rect = canvas->CreateChild("Label");
    rect.Place({0.0f, 0.0f}, {1920.0f, 1080.0f});
    auto& text = rect.GetSceneObject().AddComponent<engine::UiText>();
    text.SetText("WWWW");
    text.SetFontSize(300.0f);
    text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // 20 canvas units are about 3 pixels of this picture.
    text.SetOutline({0.0f, 1.0f, 0.0f, 1.0f}, 20.0f);
    const FrameImage frame = window->Capture(engine);
    Box white;
    Box green;
    for (int y = 0; y < frame.Height; ++y) {
        for (int x = 0; x < frame.Width; ++x) {
            const FrameImage::Pixel pixel = frame.At(x, y);
            if (IsWhite(pixel)) {
                white.Add(x, y);
            } else if (pixel.r < 20 && pixel.g > 240 && pixel.b < 20) {
                green.Add(x, y);
            }
        }
    }
    EXPECT_GT(white.Count, 100);
    EXPECT_GT(green.Count, 100);
    // The rim reaches past the letters on every side by about its width.
    for (const int beyond : {white.Left - green.Left, green.Right - white.Right, white.Top - green.Top, green.Bottom - white.Bottom}) {
        EXPECT_GE(beyond, 2);
        EXPECT_LE(beyond, 5);
    }
}

TEST_F(UiDrawerTest, CaptionsSizedToTheirTextKeepTheHeadlessLayoutAndHoldTheirLetters)
{
    // Menu buttons take the width of their captions: the window must lay them out as a headless
    // run does, or a tap recorded in it replays elsewhere; and the drawn letters must fit.
    const std::array<const char*, 3> captions {"Continue", "Продолжить", "Wij 50%"};
    std::array<engine::RectTransform*, captions.size()> rects {};
    for (std::size_t row = 0; row < captions.size(); ++row) {
        engine::RectTransform& rect = canvas->CreateChild(captions[row]);
        rect.Place({0.0f, 0.0f}, {10.0f, 10.0f}, {120.0f, 60.0f + 330.0f * static_cast<float>(row)});
        auto& text = rect.GetSceneObject().AddComponent<engine::UiText>();
        text.SetText(captions[row]);
        text.SetFontSize(180.0f);
        text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        rect.GetSceneObject().AddComponent<engine::ContentSizeFitter>().SetFit(true, true);
        rects[row] = &rect;
    }
    canvas->RefreshLayout();
    std::array<engine::Rect, captions.size()> headless {};
    std::transform(rects.begin(), rects.end(), headless.begin(), [](const engine::RectTransform* rect) { return rect->GetScreenRect(); });

    const FrameImage frame = window->Capture(engine);
    canvas->RefreshLayout();
    for (std::size_t row = 0; row < captions.size(); ++row) {
        const engine::Rect& box = headless[row];
        EXPECT_EQ(rects[row]->GetScreenRect(), box) << captions[row];
        Box letters;
        const int top = frame.Height - static_cast<int>(box.YMax());
        for (int y = std::max(0, top); y < std::min(frame.Height, top + static_cast<int>(box.height)); ++y) {
            for (int x = 0; x < frame.Width; ++x) {
                if (IsWhite(frame.At(x, y))) {
                    letters.Add(x, y);
                }
            }
        }
        ASSERT_GT(letters.Count, 20) << captions[row];
        // Within a pixel of the measured width on either side, and filling most of it.
        EXPECT_GE(letters.Left, static_cast<int>(box.x) - 1) << captions[row];
        EXPECT_LE(letters.Right, static_cast<int>(box.x + box.width) + 1) << captions[row];
        EXPECT_GT(static_cast<float>(letters.Right - letters.Left), 0.85f * box.width) << captions[row];
    }
}

} // namespace
} // namespace gridhold::frontend
