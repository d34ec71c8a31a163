#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gridhold::frontend {

// An RGBA picture that procedural art paints into. Shapes are given in the sprite's own units
// (origin at the centre, y up) and painted with smooth edges at whatever pixel density the
// picture has, so one drawing serves every zoom level.
class Canvas {
public:
    // `size` in units; `pixelsPerUnit` sets the resolution (at least one pixel each way).
    Canvas(engine::Vector2 size, float pixelsPerUnit);

    int Width() const { return _width; }
    int Height() const { return _height; }
    engine::Vector2 Size() const { return _size; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Straight (not premultiplied) RGBA bytes, rows top to bottom.
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    engine::Color PixelAt(int x, int y) const;

    void FillCircle(engine::Vector2 centre, float radius, const engine::Color& color);
    void StrokeCircle(engine::Vector2 centre, float radius, float width, const engine::Color& color);
    // An axis-aligned box from `min` to `max` with rounded corners.
    void FillRoundedRect(engine::Vector2 min, engine::Vector2 max, float cornerRadius, const engine::Color& color);
    void FillRect(engine::Vector2 min, engine::Vector2 max, const engine::Color& color) { FillRoundedRect(min, max, 0.0f, color); }
    // A box of `size` centred on `centre`, turned by `degrees`.
    void FillTurnedRect(engine::Vector2 centre, engine::Vector2 size, float degrees, const engine::Color& color);
    // A stroke with round ends.
    void Line(engine::Vector2 from, engine::Vector2 to, float width, const engine::Color& color);
    // Any simple polygon (even-odd rule).
    void FillPolygon(std::span<const engine::Vector2> points, const engine::Color& color);
    // Mottles every painted pixel by up to ±`strength` of its brightness with smooth noise whose
    // blobs are about `scale` units wide; the same seed gives the same pattern at any resolution.
    void Mottle(float scale, float strength, std::uint32_t seed);

private:
    // Paints `color` over the pixels of the box with the coverage the function gives for a
    // point (in units).
    template <typename Coverage>
    void Paint(engine::Vector2 min, engine::Vector2 max, const engine::Color& color, Coverage coverage);
    void Blend(int x, int y, const engine::Color& color, float coverage);
    engine::Vector2 UnitOf(int x, int y) const;

    engine::Vector2 _size;
    float _pixelsPerUnit;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

} // namespace gridhold::frontend
