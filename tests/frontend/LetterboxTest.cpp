#include "frontend/Letterbox.h"

#include <gtest/gtest.h>

namespace gridhold::frontend {
namespace {

using engine::Vector2;

struct FitCase {
    Vector2 Window;
    Vector2 Drawable;
    engine::Rect Viewport;
};

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, KeepsThePictureWithinThePhoneAspects)
{
    const FitCase& fit = GetParam();
    EXPECT_EQ(Letterbox::Fit(fit.Window, fit.Drawable).Viewport(), fit.Viewport);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit, testing::Values(
    // 16:9 fills the window.
    FitCase {{1280, 720}, {1280, 720}, {0, 0, 1280, 720}},
    // Wider than 21:9: bars left and right.
    FitCase {{1600, 600}, {1600, 600}, {100, 0, 1400, 600}},
    // Narrower than 4:3: bars above and below.
    FitCase {{800, 800}, {800, 800}, {0, 100, 800, 600}},
    // A high-density display draws twice the window's units.
    FitCase {{1280, 720}, {2560, 1440}, {0, 0, 2560, 1440}}));

TEST(Letterbox, MousePositionsBecomeScreenPixelsFromTheLowerLeft)
{
    const Letterbox box = Letterbox::Fit({1600, 600}, {1600, 600});
    EXPECT_EQ(box.Screen().Width, 1400);
    EXPECT_EQ(box.Screen().Height, 600);
    // The picture's upper-left corner is screen (0, 600); its lower-right (1400, 0).
    EXPECT_EQ(box.WindowToScreen({100, 0}), (Vector2 {0, 600}));
    EXPECT_EQ(box.WindowToScreen({1500, 600}), (Vector2 {1400, 0}));
    // On the left bar: outside the screen.
    EXPECT_LT(box.WindowToScreen({50, 300}).x, 0.0f);
}

TEST(Letterbox, HighDensityWindowsScaleMouseUnitsToPixels)
{
    const Letterbox box = Letterbox::Fit({1280, 720}, {2560, 1440});
    EXPECT_EQ(box.WindowToScreen({640, 360}), (Vector2 {1280, 720}));
    EXPECT_EQ(box.WindowToScreen({0, 720}), (Vector2 {0, 0}));
}

TEST(Letterbox, FingerPositionsAreSharesOfTheWholeWindow)
{
    const Letterbox box = Letterbox::Fit({800, 800}, {800, 800});
    EXPECT_EQ(box.FingerToScreen({0.5f, 0.5f}), (Vector2 {400, 300}));
    // The top of the picture is 100 pixels down the window.
    EXPECT_EQ(box.FingerToScreen({0.0f, 0.125f}), (Vector2 {0, 600}));
}

struct SafeAreaCase {
    Vector2 Window;
    // Pixels kept clear on each side.
    float Side;
};

class LetterboxSafeArea : public testing::TestWithParam<SafeAreaCase> {};

TEST_P(LetterboxSafeArea, LongPhonesKeepTheirSidesClear)
{
    const SafeAreaCase& fit = GetParam();
    const engine::ScreenMetrics screen = Letterbox::Fit(fit.Window, fit.Window).Screen();
    EXPECT_EQ(screen.SafeArea, (engine::Rect {fit.Side, 0.0f, fit.Window.x - 2.0f * fit.Side, fit.Window.y}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxSafeArea, testing::Values(
    SafeAreaCase {{1024, 768}, 0.0f},
    SafeAreaCase {{1280, 720}, 0.0f},
    // 2:1 is still a plain screen; 2.22 (20:9) keeps 120 reference units, 60 a side.
    SafeAreaCase {{2160, 1080}, 0.0f},
    SafeAreaCase {{2400, 1080}, 60.0f},
    SafeAreaCase {{1600, 720}, 40.0f},
    // 21:9 and wider keep 150.
    SafeAreaCase {{2520, 1080}, 75.0f}));

} // namespace
} // namespace gridhold::frontend
