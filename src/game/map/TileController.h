#pragma once

#include "content/scenes/SceneEnums.h"
#include "engine/core/Vector.h"

#include <string>

namespace gridhold {

class BaseBehaviour;
class MapObject;

// One cell of the battlefield: its type, centre, text id and what stands on it (a tower or a
// destructible map object).
class TileController {
public:
    // The id reads "tile_{x}_{y}" with the centre's coordinates to two decimals; tutorials allow
    // taps on single cells by it.
    static std::string MakeTileId(engine::Vector2 position);

    // A cell that holds a map object joins the object's cells.
    TileController(TileType tileType, engine::Vector2 position, MapObject* innerObject);

    TileType Type() const { return _tileType; }
    engine::Vector2 Position() const { return _position; }
    const std::string& TileId() const { return _tileId; }
    MapObject* GetMapObject() const { return _mapObject; }

    BaseBehaviour* GetInnerObject() const { return _innerObject; }
    void SetInnerObject(BaseBehaviour* innerObject) { _innerObject = innerObject; }
    void ClearInnerObject() { _innerObject = nullptr; }

private:
    BaseBehaviour* _innerObject = nullptr;
    TileType _tileType;
    engine::Vector2 _position;
    MapObject* _mapObject;
    std::string _tileId;
};

} // namespace gridhold
