/*
 * Answers the interface inspector's collecting event with entries for what can be tapped on the
 * battlefield. Collect walks the tiles first and the map objects second, builds a world rectangle
 * for each listed thing and has ScreenRect project it through the gameplay camera. No rectangle is
 * kept between calls.
 */
#include "game/input/BattlefieldInspectorFeed.h"

#include "content/units/Unit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiInspector.h"
#include "game/input/GameplayCamera.h"
#include "game/map/Map.h"
#include "game/map/MapObject.h"
#include "game/map/TileController.h"
#include "game/towers/TowerBaseController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gridhold {
namespace {

// Positions are cell centres and a cell is one unit wide: a tile at (3, 2) covers (2.5, 1.5) to
// (3.5, 2.5).
constexpr engine::Vector2 HalfCell {0.5f, 0.5f};

bool IsFreeBuildCell(const TileController& tile)
{
    return tile.GetInnerObject() == nullptr && (tile.Type() == TileType::Simple || tile.Type() == TileType::High);
}

} // namespace

void BattlefieldInspectorFeed::OnCreate()
{
    _feed = engine::UiInspector::Instance(GetEngine()).Collecting.Subscribe([this](std::vector<engine::UiInspectorEntry>& entries) { Collect(entries); });
}

engine::Rect BattlefieldInspectorFeed::ScreenRect(engine::Vector2 min, engine::Vector2 max) const
{
    const engine::Camera* camera = _camera.GetTargetCamera();
    if (camera == nullptr) {
        return {};
    }
    const engine::Vector2 low = camera->WorldToScreenPoint(min);
    const engine::Vector2 high = camera->WorldToScreenPoint(max);
    // Projection may flip an axis, so the smaller coordinate becomes the origin and the size is
    // made positive: y values of 700 and 500 give y 500 and height 200.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

void BattlefieldInspectorFeed::Collect(std::vector<engine::UiInspectorEntry>& entries)
{
    Map* map = GetEngine().FindComponent<Map>();
    if (map == nullptr) {
        return;
    }
    for (TileController* tile : map->GetAllTiles()) {
        const engine::Rect rect = ScreenRect(tile->Position() - HalfCell, tile->Position() + HalfCell);
        if (IsFreeBuildCell(*tile)) {
            entries.push_back({"Battlefield/Cell/" + tile->TileId(), "Cell", "", rect, true, true});
        } else if (const auto* tower = dynamic_cast<const TowerBaseController*>(tile->GetInnerObject())) {
            // A tower without a unit is still listed, with an empty name.
            const std::string name = tower->GetUnit() != nullptr ? tower->GetUnit()->Id() : std::string();
            entries.push_back({"Battlefield/Tower/" + tile->TileId(), "Tower", name, rect, true, true});
        }
    }
    for (const MapObject* mapObject : map->GetMapObjects()) {
        if (!mapObject->IsAlive() || mapObject->ParentTiles().empty()) {
            continue;
        }
        // The bounds start at the first tile, which the check above guarantees, and grow over the
        // rest. Tiles at (3, 2) and (4, 2) end as (2.5, 1.5) to (4.5, 2.5) once the half cell is
        // added.
        engine::Vector2 min = mapObject->ParentTiles().front()->Position();
        engine::Vector2 max = min;
        for (const TileController* tile : mapObject->ParentTiles()) {
            min = {std::min(min.x, tile->Position().x), std::min(min.y, tile->Position().y)};
            max = {std::max(max.x, tile->Position().x), std::max(max.y, tile->Position().y)};
        }
        entries.push_back({"Battlefield/MapObject/" + mapObject->Name(), "MapObject", mapObject->Name(),
                           ScreenRect(min - HalfCell, max + HalfCell), true, true});
    }
}

} // namespace gridhold
