/*
 * Sets up a battlefield cell with a text id made from its centre, so (1.5, -2) gives
 * tile_1.50_-2.00, and registers the cell with the map object on it, if there is one.
 */
#include "game/map/TileController.h"

#include "game/map/MapObject.h"

#include <fmt/format.h>

#include <cmath>

namespace gridhold {
namespace {

// Two decimals with halves rounded away from zero, whatever the locale.
std::string FormatCoordinate(float value)
{
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // A value such as -0.001 rounds to negative zero, which would print as -0.00 and give the cell
    // another id.
    return fmt::format("{:.2f}", rounded == 0.0 ? 0.0 : rounded);
}

} // namespace

std::string TileController::MakeTileId(engine::Vector2 position)
{
    return "tile_" + FormatCoordinate(position.x) + "_" + FormatCoordinate(position.y);
}

TileController::TileController(TileType tileType, engine::Vector2 position, MapObject* innerObject)
    : _innerObject(innerObject), _tileType(tileType), _position(position), _mapObject(innerObject),
      _tileId(MakeTileId(position))
{
    if (innerObject != nullptr) {
        innerObject->AddParentTile(*this);
    }
}

} // namespace gridhold
