#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/map/TileController.h"
#include "game/world/Rectangle.h"

#include <vector>

namespace gridhold::engine {
class SceneObject;
class TileMap;
}

namespace gridhold {

class BaseFacility;
class ITarget;
class Level;
class MapObject;
class MapRoadLayer;
class TileMapLayer;

// The battlefield grid built from the level's tile maps: one cell per background tile, with its
// type, its map object and whether the base blocks it. It resolves world points to cells,
// highlights the road on request and reports destroyed map objects. Init publishes the grid's
// metrics in the level world for the rest of the level.
class Map : public engine::Component {
public:
    // The scene parts the grid is built from. The road tile map carries the road layer.
    struct Layers {
        engine::TileMap* Background = nullptr;
        engine::TileMap* Road = nullptr;
        // Parent of the map objects and the bases.
        engine::SceneObject* Objects = nullptr;
    };

    explicit Map(Layers layers) : _layers(layers) {}

    engine::Event<MapObject&> MapObjectDie;

    // Builds the grid; the level controller calls it once at start-up.
    void Init(const Level& level);

    // The cell under the point, or null (logged) outside the grid.
    TileController* GetTile(engine::Vector2 position);
    // Column by column, bottom to top.
    const std::vector<TileController*>& GetAllTiles();
    std::vector<TileMapLayer*> GetLayers() const;
    const std::vector<MapObject*>& GetMapObjects() const { return _distractableObjects; }

    Rectangle Borders() const;
    int Width() const { return _mapSize.x; }
    int Height() const { return _mapSize.y; }

    // While the player picks a road cell for an ability or a booster.
    void HightlightTheRoad(bool hightlight, engine::Color indicatorColor);

private:
    struct CellCount {
        int x = 0;
        int y = 0;
    };

    TileController& At(int column, int row);
    MapObject* FindMapObject(const Rectangle& cell) const;
    bool IsUnderBase(const Rectangle& cell) const;
    void BuildCell(int column, int row);
    void OnMapObjectDisabled(ITarget& target);
    engine::Routine FlashRoad();

    Layers _layers;
    engine::Vector2 _tileSize {1.0f, 1.0f};
    engine::Vector2 _borders {};
    CellCount _mapSize;
    std::vector<TileController> _tilesControllers;
    std::vector<MapObject*> _distractableObjects;
    std::vector<BaseFacility*> _bases;
    std::vector<TileController*> _cachedTilesList;
    MapRoadLayer* _roadLayer = nullptr;
    engine::Color _roadHighlightColor {0.0f, 1.0f, 0.0f, 1.0f};
    engine::RoutineId _roadFlashRoutine = 0;
    engine::SubscriptionSet _mapObjectSubscriptions;
};

} // namespace gridhold
