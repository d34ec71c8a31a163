#include "frontend/TurnedImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace gridhold::frontend {
namespace {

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
TEST(TurnedImage, AnOpaquePictureKeepsItsAreaThroughATurn)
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
