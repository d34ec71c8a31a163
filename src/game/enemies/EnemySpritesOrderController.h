#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// Gives every enemy of a wave its own band of drawing orders, so each one spawned draws above
// those spawned before it; the bands wrap after about a thousand orders.
class EnemySpritesOrderController : public engine::Component {
public:
    struct SpriteRendererOrderConfig {
        engine::SpriteRenderer* Renderer = nullptr;
        int TargetOrder = 0;
    };

    // The drawing layers enemy sprites live on.
    static constexpr const char* EnemiesLayer = "Enemies";
    static constexpr const char* EnemiesAirLayer = "EnemiesAir";

    // Records the orders the template's enemy sprites were built with (all but the teleport
    // effect's) and sizes the band to fit them.
    void Prepare(engine::SpriteRenderer* deathSprite = nullptr, int startingOrderValue = 0, int layersCount = 1000);

    void SetSpritesOrder(int layerIndex) const;

    int OrderDelta() const { return _orderDelta; }
    int LayerBorderIndex() const { return _layerBorderIndex; }

private:
    std::vector<SpriteRendererOrderConfig> _spritesRenderersOrderSettings;
    engine::SpriteRenderer* _deathSpriteRenderer = nullptr;
    int _orderDelta = 1;
    int _layerBorderIndex = 0;
    int _startingOrderValue = 0;
};

} // namespace gridhold
