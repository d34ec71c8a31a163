#pragma once

#include "content/scenes/SceneEnums.h"
#include "engine/render/TileMap.h"

namespace gridhold {

// A background tile that tells what its cell allows.
class CustomTile : public engine::Tile {
public:
    CustomTile(std::string sprite, TileType tileType) : engine::Tile(std::move(sprite)), _tileType(tileType) {}

    TileType Type() const { return _tileType; }

private:
    TileType _tileType;
};

} // namespace gridhold
