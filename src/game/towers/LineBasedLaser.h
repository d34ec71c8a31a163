#pragma once

#include "game/towers/LineEffect.h"

namespace gridhold {

// A laser beam whose texture scrolls along the line while it shows.
class LineBasedLaser final : public LineEffect {
public:
    using LineEffect::LineEffect;

    // How far the texture has scrolled, in texture lengths.
    float TextureOffset() const { return _textureOffset; }

protected:
    void OnUpdate() override;

private:
    float _laserTexOffsetSpeed = 1.0f;
    float _textureOffset = 0.0f;
};

} // namespace gridhold
