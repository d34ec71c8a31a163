#include "frontend/TurnedImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace gridhold::frontend {
namespace {

constexpr int Side = 8;
// The turning point at the picture's centre.
const engine::Vector2 Centre {4.0f, 4.0f};

// An 8 × 8 transparent picture with an opaque red 2 × 2 block right of and above the centre
// (pixels x 5–6, y 1–2, rows top to bottom).
std::vector<std::uint8_t> BlockPicture()
{
    std::vector<std::uint8_t> rgba(Side * Side * 4, 0);
    for (int y = 1; y <= 2; ++y) {
        for (int x = 5; x <= 6; ++x) {
            std::uint8_t* pixel = &rgba[static_cast<std::size_t>(y * Side + x) * 4];
            pixel[0] = 255;
            pixel[3] = 255;
        }
    }
    return rgba;
}

std::uint8_t AlphaAt(const TurnedImage& image, int x, int y)
{
    return image.Rgba[static_cast<std::size_t>(y * image.Width + x) * 4 + 3];
}

TEST(TurnedImageTest, AnUnturnedCopyIsCutToItsVisiblePixelsAroundTheSamePoint)
{
    const TurnedImage image = TurnedImage::Make(BlockPicture(), Side, Side, Centre, 0.0f);
    ASSERT_EQ(image.Width, 2);
    ASSERT_EQ(image.Height, 2);
    EXPECT_FLOAT_EQ(image.Pivot.x, -1.0f);
    EXPECT_FLOAT_EQ(image.Pivot.y, 3.0f);
    for (std::size_t pixel = 0; pixel < 4; ++pixel) {
        EXPECT_EQ(image.Rgba[pixel * 4], 255);
        EXPECT_EQ(image.Rgba[pixel * 4 + 3], 255);
    }
}

TEST(TurnedImageTest, AQuarterTurnMovesTheBlockUpLeftWithNoEmptyBorder)
{
    const TurnedImage image = TurnedImage::Make(BlockPicture(), Side, Side, Centre, 90.0f);
    // Every pixel lies left of and above the turning point.
    EXPECT_GE(image.Pivot.x, static_cast<float>(image.Width));
    EXPECT_GE(image.Pivot.y, static_cast<float>(image.Height));
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    for (int i = 0; i < image.Width; ++i) {
        top = top || AlphaAt(image, i, 0) != 0;
        bottom = bottom || AlphaAt(image, i, image.Height - 1) != 0;
    }
    for (int i = 0; i < image.Height; ++i) {
        left = left || AlphaAt(image, 0, i) != 0;
        right = right || AlphaAt(image, image.Width - 1, i) != 0;
    }
    EXPECT_TRUE(top && bottom && left && right);
}

TEST(TurnedImageTest, AnInvisiblePictureTurnsIntoOneTransparentPixel)
{
    const std::vector<std::uint8_t> empty(Side * Side * 4, 0);
    const TurnedImage image = TurnedImage::Make(empty, Side, Side, Centre, 30.0f);
    EXPECT_EQ(image.Width, 1);
    EXPECT_EQ(image.Height, 1);
    EXPECT_EQ(image.Rgba, std::vector<std::uint8_t>(4, 0));
}

double Area(const TurnedImage& image)
{
    double area = 0.0;
    for (std::size_t alpha = 3; alpha < image.Rgba.size(); alpha += 4) {
        area += image.Rgba[alpha] / 255.0;
    }
    return area;
}

// An opaque picture keeps its area through a turn (its edges are shared by neighbouring
// pixels), and sampling near the far edges stays inside it: a source coordinate just below the
// far edge can round up to the next pixel (a 2 x 1 picture turned a quarter about (0.75, 0.5)
// does), which the sanitizer build reports as a read past the picture.
TEST(TurnedImageTest, AnOpaquePictureKeepsItsAreaThroughATurn)
{
    struct Case {
        int Width;
        int Height;
        engine::Vector2 Pivot;
        float Degrees;
    };
    for (const Case& turn : {Case {2, 1, {0.75f, 0.5f}, 90.0f}, Case {13, 2, {6.5f, 1.0f}, 33.0f}, Case {32, 32, {16.0f, 16.0f}, 45.0f},
                             Case {61, 7, {0.0f, 3.5f}, 271.0f}}) {
        SCOPED_TRACE(testing::Message() << turn.Width << " x " << turn.Height << " at " << turn.Degrees << " degrees");
        const std::vector<std::uint8_t> opaque(static_cast<std::size_t>(turn.Width * turn.Height) * 4, 255);
        const TurnedImage turned = TurnedImage::Make(opaque, turn.Width, turn.Height, turn.Pivot, turn.Degrees);
        EXPECT_NEAR(Area(turned), turn.Width * turn.Height, (turn.Width + turn.Height) * 0.5);
    }
}

} // namespace
} // namespace gridhold::frontend
