#pragma once

#include "engine/core/Color.h"
#include "game/common/BaseBehaviour.h"

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// The marker on one road cell, shown tinted while the player picks a road cell.
class RoadSelector : public BaseBehaviour {
public:
    explicit RoadSelector(engine::SpriteRenderer& renderer) : _renderer(&renderer) {}

    engine::SpriteRenderer& Renderer() const { return *_renderer; }
    void Show(engine::Color tintColor);
    void Hide();

private:
    engine::SpriteRenderer* _renderer;
};

} // namespace gridhold
