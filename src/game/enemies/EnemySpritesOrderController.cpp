/*
 * Shifts an enemy's sprites as one block into the band of drawing orders for its index, keeping
 * their order among themselves. Prepare must run first, once the sprites exist, because
 * SetSpritesOrder adds to the orders recorded there.
 */
#include "game/enemies/EnemySpritesOrderController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace gridhold {

void EnemySpritesOrderController::Prepare(engine::SpriteRenderer* deathSprite, int startingOrderValue, int layersCount)
{
    _deathSpriteRenderer = deathSprite;
    _startingOrderValue = startingOrderValue;
    _spritesRenderersOrderSettings.clear();
    std::vector<engine::SpriteRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers, true);
    int largestOrder = -1;
    for (engine::SpriteRenderer* renderer : renderers) {
        const std::string& layer = renderer->GetSortingLayer();
        const bool onEnemyLayer = layer == EnemiesLayer || layer == EnemiesAirLayer;
        if (!onEnemyLayer || renderer->GetSceneObject().GetName().find("Teleport") != std::string::npos) {
            continue;
        }
        _spritesRenderersOrderSettings.push_back({renderer, renderer->GetSortingOrder()});
        largestOrder = std::max(largestOrder, renderer->GetSortingOrder());
    }
    _orderDelta = std::max(1, largestOrder + 1);
    // Rounded down to whole bands so that wrapping never splits one: a largest order of 2 gives
    // bands of 3 and a border of 999, and index 333 starts again at 0.
    _layerBorderIndex = layersCount / _orderDelta * _orderDelta;
}

void EnemySpritesOrderController::SetSpritesOrder(int layerIndex) const
{
    // A border of 0, when layersCount is smaller than one band, would make the modulo divide by
    // zero.
    const int band = _layerBorderIndex == 0 ? layerIndex * _orderDelta : layerIndex * _orderDelta % _layerBorderIndex;
    const int base = band + _startingOrderValue;
    for (const SpriteRendererOrderConfig& config : _spritesRenderersOrderSettings) {
        config.Renderer->SetSortingOrder(base + config.TargetOrder);
    }
    // Set after the loop, which may have moved this sprite too, so that it ends at the bottom of
    // the band.
    if (_deathSpriteRenderer != nullptr) {
        _deathSpriteRenderer->SetSortingOrder(base);
    }
}

} // namespace gridhold
