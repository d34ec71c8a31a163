#pragma once

#include "content/scenes/SceneEnums.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gridhold {

// What a character of the tile layers stands for.
struct TileLegendEntry {
    std::string Sprite;
    // Only background tiles carry a type.
    std::optional<gridhold::TileType> Type;
};

// One tile map of the scene. Rows are written top row first, as the map is seen; a space is an
// empty cell.
struct TileLayerData {
    static constexpr char Empty = ' ';

    std::string Name;
    TileLayerRole Role = TileLayerRole::Decoration;
    std::vector<std::string> Rows;
    engine::Color Color {};
    int SortingOrder = 0;

    // The symbol of a cell counted from the lower-left corner.
    char At(int column, int row) const
    {
        return Rows[Rows.size() - 1 - static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
};

// The stacked tile maps of a level, all of the same size.
struct SceneTiles {
    engine::Vector2 CellSize {1.0f, 1.0f};
    // Lower-left corner of the grid in world units.
    engine::Vector2 Origin {};
    int Width = 0;
    int Height = 0;
    std::map<char, TileLegendEntry> Legend;
    std::vector<TileLayerData> Layers;

    const TileLayerData* FindLayer(TileLayerRole role) const
    {
        for (const TileLayerData& layer : Layers) {
            if (layer.Role == role) {
                return &layer;
            }
        }
        return nullptr;
    }
    engine::Vector2 Size() const { return {CellSize.x * static_cast<float>(Width), CellSize.y * static_cast<float>(Height)}; }
    // Inside or on the edge of the map.
    bool Contains(engine::Vector2 point) const
    {
        const engine::Vector2 top = Origin + Size();
        return point.x >= Origin.x && point.x <= top.x && point.y >= Origin.y && point.y <= top.y;
    }
};

} // namespace gridhold
