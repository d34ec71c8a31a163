#pragma once

#include "engine/ui/UiGraphic.h"

#include <string>
#include <string_view>

namespace gridhold::engine {

// A sprite stretched over its element's rectangle and tinted by the colour; without a sprite, a
// plain rectangle of the colour (backdrops, bars). A sliced image keeps its sprite's borders at
// their size and stretches only the middle (panels and buttons of any size from one picture); a
// filled image shows a share of its sprite (recharge dials, progress bars).
class UiImage : public UiGraphic {
public:
    enum class Type { Simple, Sliced, Filled };
    // Filled images grow from one edge (horizontal, vertical) or sweep around the centre.
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts: the left, bottom, right or top edge; for the radial fill, the
    // direction from the centre its sweep starts at.
    enum class FillOrigin { Left, Bottom, Right, Top };

    // Interface sprites are drawn this many canvas units to one unit of the sprite's own size,
    // so slice borders given in sprite units keep a fixed size on the canvas.
    static constexpr float CanvasUnitsPerSpriteUnit = 100.0f;

    // The four borders of a sliced sprite, in the sprite's own units.
    struct Borders {
        float Left = 0.0f;
        float Bottom = 0.0f;
        float Right = 0.0f;
        float Top = 0.0f;
        constexpr bool operator==(const Borders&) const = default;
    };

    UiImage() : UiGraphic(true) {}

    const std::string& GetSprite() const { return _sprite; }
    void SetSprite(std::string_view sprite) { _sprite.assign(sprite.data(), sprite.size()); }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }

    const Borders& GetBorders() const { return _borders; }
    // Makes the image sliced with these borders.
    void SetSliced(const Borders& borders);

    FillMethod GetFillMethod() const { return _fillMethod; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    bool IsFillClockwise() const { return _fillClockwise; }
    // Makes the image filled, growing as given.
    void SetFilled(FillMethod method, FillOrigin origin = FillOrigin::Left, bool clockwise = true);
    // Share shown, kept in 0..1.
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

private:
    std::string _sprite;
    Type _type = Type::Simple;
    Borders _borders;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
};

} // namespace gridhold::engine
