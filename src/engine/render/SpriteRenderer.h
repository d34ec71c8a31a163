#pragma once

#include "engine/render/Renderer.h"

#include <string>
#include <string_view>

namespace gridhold::engine {

// A sprite drawn at its object's node, tinted by the renderer's colour. The sprite is named: a
// file under data/art wins, else the built-in drawing of that name.
class SpriteRenderer : public Renderer {
public:
    const std::string& GetSprite() const { return _sprite; }
    // The name is copied into the renderer's own string, so switching between names of a similar
    // length (a unit's looks, swapped on every death) allocates nothing.
    void SetSprite(std::string_view sprite) { _sprite.assign(sprite.data(), sprite.size()); }

    // Share of the sprite drawn, from its left edge (health and progress bars); kept in 0..1.
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    bool IsFlippedX() const { return _flipX; }
    bool IsFlippedY() const { return _flipY; }
    void SetFlip(bool x, bool y)
    {
        _flipX = x;
        _flipY = y;
    }

private:
    std::string _sprite;
    float _fillAmount = 1.0f;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace gridhold::engine
