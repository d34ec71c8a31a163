/*
 * Rasterises shapes on the CPU into straight-alpha RGBA bytes. Each shape method gives Paint a
 * bounding box in units and a function that turns a point's signed distance from the outline,
 * negative inside, into coverage. Paint clips the box to the picture and asks for the coverage at
 * the centre of each pixel left, and Blend lays the colour over what is there. Call order is
 * therefore layer order. Mottle adds no shape but rescales colours already painted, so it only
 * affects what was drawn before it.
 */
#include "frontend/Canvas.h"

#include <algorithm>
#include <cmath>

namespace gridhold::frontend {
namespace {

using engine::Color;
using engine::Vector2;

// Coverage of a pixel by a shape from the signed distance of its centre to the edge, in pixels:
// a one-pixel ramp gives smooth edges without blurring.
float CoverageFromDistance(float signedDistancePixels)
{
    // A centre exactly on the edge gets 0.5; half a pixel or more inside gives 1, half a pixel or
    // more outside gives 0.
    return std::clamp(0.5f - signedDistancePixels, 0.0f, 1.0f);
}

float SegmentDistance(Vector2 point, Vector2 from, Vector2 to)
{
    const Vector2 along = to - from;
    const float lengthSquared = along.SquaredLength();
    // Clamping t to the segment's ends is what rounds the ends of a stroke. A segment of no length
    // takes t = 0, which avoids dividing by zero and measures to the single point.
    const float t = lengthSquared > 0.0f ? std::clamp(Vector2::Dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(point, from + along * t);
}

float Hash(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so large products and negative coordinates still
    // give a repeatable value. The result lies from 0 to 1, both included.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Value noise that repeats every `period` lattice cells each way, so a sprite whose size is a
// whole number of periods tiles without seams.
float SmoothNoise(float x, float y, int periodX, int periodY, std::uint32_t seed)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    // The weights flatten out at lattice points, so neighbouring cells meet without a crease: fx =
    // 0.25 gives 0.0625 * 2.5 = 0.156.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    auto at = [&](int cx, int cy) {
        // The remainder of a negative number is negative in C++, hence the second step: with a
        // period of 4, -1 becomes -1 + 4 = 3. Cell 4 wraps to 0, which makes opposite edges agree.
        return Hash(((cx % periodX) + periodX) % periodX, ((cy % periodY) + periodY) % periodY, seed);
    };
    const float top = std::lerp(at(x0, y0), at(x0 + 1, y0), sx);
    const float bottom = std::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
    return std::lerp(top, bottom, sy);
}

std::uint8_t ToByte(float value)
{
    // Clamped before the conversion, so values beyond the range saturate instead of wrapping; 0.5
    // becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// The pixel buffer is sized from _width and _height, so those must stay declared before _pixels.
// Every byte starts at zero, a fully transparent picture.
Canvas::Canvas(Vector2 size, float pixelsPerUnit)
    : _size(size), _pixelsPerUnit(pixelsPerUnit),
      _width(std::max(1, static_cast<int>(std::lround(size.x * pixelsPerUnit)))),
      _height(std::max(1, static_cast<int>(std::lround(size.y * pixelsPerUnit)))),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0)
{
}

Color Canvas::PixelAt(int x, int y) const
{
    const std::size_t index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    return {static_cast<float>(_pixels[index]) / 255.0f, static_cast<float>(_pixels[index + 1]) / 255.0f,
            static_cast<float>(_pixels[index + 2]) / 255.0f, static_cast<float>(_pixels[index + 3]) / 255.0f};
}

Vector2 Canvas::UnitOf(int x, int y) const
{
    // The half pixel picks the pixel's centre, and y is flipped because rows run downwards. In a 2
    // by 2 sprite at 10 pixels per unit, pixel (0, 0) lies at (-0.95, 0.95).
    return {(static_cast<float>(x) + 0.5f) / _pixelsPerUnit - _size.x * 0.5f,
            _size.y * 0.5f - (static_cast<float>(y) + 0.5f) / _pixelsPerUnit};
}

void Canvas::Blend(int x, int y, const Color& color, float coverage)
{
    const float alpha = color.a * coverage;
    // Leaving here also keeps outAlpha above zero for the division below.
    if (alpha <= 0.0f) {
        return;
    }
    std::uint8_t* pixel = &_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
    const float below = static_cast<float>(pixel[3]) / 255.0f;
    const float outAlpha = alpha + below * (1.0f - alpha);
    const auto mix = [&](int channel, float value) {
        const float under = static_cast<float>(pixel[channel]) / 255.0f;
        // Weighs both colours by their share of the final alpha. Over an empty pixel this gives
        // back the pure colour, so soft edges don't darken; white at alpha 0.5 over opaque black
        // gives 0.5, stored as 128.
        pixel[channel] = ToByte((value * alpha + under * below * (1.0f - alpha)) / outAlpha);
    };
    mix(0, color.r);
    mix(1, color.g);
    mix(2, color.b);
    pixel[3] = ToByte(outAlpha);
}

template <typename Coverage>
void Canvas::Paint(Vector2 min, Vector2 max, const Color& color, Coverage coverage)
{
    // One pixel of margin for the smooth edge.
    const int x0 = std::max(0, static_cast<int>(std::floor((min.x + _size.x * 0.5f) * _pixelsPerUnit)) - 1);
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil((max.x + _size.x * 0.5f) * _pixelsPerUnit)) + 1);
    // The top row comes from max.y because y is flipped. A box wholly outside the picture leaves
    // an empty range, so nothing is painted.
    const int y0 = std::max(0, static_cast<int>(std::floor((_size.y * 0.5f - max.y) * _pixelsPerUnit)) - 1);
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil((_size.y * 0.5f - min.y) * _pixelsPerUnit)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Blend(x, y, color, coverage(UnitOf(x, y)));
        }
    }
}

void Canvas::FillCircle(Vector2 centre, float radius, const Color& color)
{
    const Vector2 extent {radius, radius};
    Paint(centre - extent, centre + extent, color, [&](Vector2 point) {
        // Scaling the distance to pixels keeps the soft edge one pixel wide at any resolution.
        return CoverageFromDistance((Vector2::Distance(point, centre) - radius) * _pixelsPerUnit);
    });
}

void Canvas::StrokeCircle(Vector2 centre, float radius, float width, const Color& color)
{
    const float outer = radius + width * 0.5f;
    const Vector2 extent {outer, outer};
    Paint(centre - extent, centre + extent, color, [&](Vector2 point) {
        // Measures from the circle halfway through the ring: with radius 3 and width 1, a point
        // 3.4 from the centre gives 0.4 - 0.5 = -0.1, just inside.
        return CoverageFromDistance((std::abs(Vector2::Distance(point, centre) - radius) - width * 0.5f) * _pixelsPerUnit);
    });
}

void Canvas::FillRoundedRect(Vector2 min, Vector2 max, float cornerRadius, const Color& color)
{
    const Vector2 centre = Vector2::Lerp(min, max, 0.5f);
    const Vector2 half = (max - min) * 0.5f;
    // A corner radius larger than half the shorter side is cut down to it, which turns the ends
    // into half circles.
    const float radius = std::min({cornerRadius, half.x, half.y});
    Paint(min, max, color, [&](Vector2 point) {
        // The absolute values fold all four corners into one, and q is measured from the centre of
        // that corner's arc.
        const Vector2 q {std::abs(point.x - centre.x) - (half.x - radius), std::abs(point.y - centre.y) - (half.y - radius)};
        const Vector2 outside {std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // The first term counts beyond the arc's centre, the second within it. For half sizes 2
        // and 1 with radius 0.5, the box's centre has q = (-1.5, -0.5) and distance -0.5 - 0.5 =
        // -1, the depth to the nearest side.
        const float distance = outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
        return CoverageFromDistance(distance * _pixelsPerUnit);
    });
}

void Canvas::FillTurnedRect(Vector2 centre, Vector2 size, float degrees, const Color& color)
{
    const float radians = degrees * 3.14159265f / 180.0f;
    // With y up, positive degrees turn counterclockwise: at 90, right points along (0, 1).
    const Vector2 right {std::cos(radians), std::sin(radians)};
    const Vector2 up {-right.y, right.x};
    const Vector2 half = size * 0.5f;
    // Half the diagonal, so the painted box holds the corners at any angle.
    const float reach = half.Length();
    Paint(centre - Vector2 {reach, reach}, centre + Vector2 {reach, reach}, color, [&](Vector2 point) {
        const Vector2 local {Vector2::Dot(point - centre, right), Vector2::Dot(point - centre, up)};
        const Vector2 q {std::abs(local.x) - half.x, std::abs(local.y) - half.y};
        const Vector2 outside {std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return CoverageFromDistance((outside.Length() + std::min(std::max(q.x, q.y), 0.0f)) * _pixelsPerUnit);
    });
}

void Canvas::Line(Vector2 from, Vector2 to, float width, const Color& color)
{
    const float half = width * 0.5f;
    const Vector2 min {std::min(from.x, to.x) - half, std::min(from.y, to.y) - half};
    const Vector2 max {std::max(from.x, to.x) + half, std::max(from.y, to.y) + half};
    Paint(min, max, color, [&](Vector2 point) {
        return CoverageFromDistance((SegmentDistance(point, from, to) - half) * _pixelsPerUnit);
    });
}

void Canvas::FillPolygon(std::span<const Vector2> points, const Color& color)
{
    // This also guards the front() and size() - 1 below against an empty span.
    if (points.size() < 3) {
        return;
    }
    Vector2 min = points.front();
    Vector2 max = points.front();
    for (const Vector2& point : points) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    Paint(min, max, color, [&](Vector2 point) {
        bool inside = false;
        float nearest = 1e9f;
        // j trails i by one and starts at the last point, so the closing edge is included.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[i];
            const Vector2 b = points[j];
            // Counts edges crossed to the right of the point. The strict comparison on one side
            // only counts a shared corner once, and the differing heights rule out a zero divisor.
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
            nearest = std::min(nearest, SegmentDistance(point, a, b));
        }
        return CoverageFromDistance((inside ? -nearest : nearest) * _pixelsPerUnit);
    });
}

void Canvas::Mottle(float scale, float strength, std::uint32_t seed)
{
    // Whole blobs across the sprite, so that copies laid edge to edge continue each other.
    const int cellsX = std::max(1, static_cast<int>(std::lround(_size.x / scale)));
    const int cellsY = std::max(1, static_cast<int>(std::lround(_size.y / scale)));
    // Uses the rounded cell count instead of `scale` itself: a size of 10 with scale 3 gets 3
    // cells of about 3.33 units.
    const Vector2 lattice {static_cast<float>(cellsX) / _size.x, static_cast<float>(cellsY) / _size.y};
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            std::uint8_t* pixel = &_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
            if (pixel[3] == 0) {
                continue;
            }
            // Two octaves keep the pattern from looking like a grid.
            const Vector2 unit = UnitOf(x, y) + _size * 0.5f;
            // Both periods span the sprite exactly, so the finer octave tiles too; the weights add
            // up to 1.
            const float noise = SmoothNoise(unit.x * lattice.x, unit.y * lattice.y, cellsX, cellsY, seed) * 0.65f
                + SmoothNoise(unit.x * lattice.x * 3.0f, unit.y * lattice.y * 3.0f, cellsX * 3, cellsY * 3, seed + 1) * 0.35f;
            // Noise of 0.75 with strength 0.2 gives a factor of 1.1.
            const float factor = 1.0f + (noise - 0.5f) * 2.0f * strength;
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = ToByte(static_cast<float>(pixel[channel]) / 255.0f * factor);
            }
        }
    }
}

} // namespace gridhold::frontend
