/*
 * Builds the grid by testing each background cell against the road, the map objects and the bases,
 * in that order, and stores one controller per cell in a flat list. Init has to run before tiles
 * are looked up, because it sets the corner, tile size and cell counts that turn world points into
 * indices. Afterwards the map passes on the loss of its objects and runs the road highlight, whose
 * routine id tells whether the road is pulsing.
 */
#include "game/map/Map.h"

#include "content/levels/Level.h"
#include "content/scenes/MapObjectFootprint.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/TileMap.h"
#include "engine/scene/SceneObject.h"
#include "game/map/BaseFacility.h"
#include "game/map/CustomTile.h"
#include "game/map/MapObject.h"
#include "game/map/MapRoadLayer.h"
#include "game/map/TileMapLayer.h"
#include "game/world/LevelWorld.h"

#include <algorithm>

namespace gridhold {
namespace {

using engine::Vector2;

constexpr engine::Color White {1.0f, 1.0f, 1.0f, 1.0f};

// Linear per channel: t = 0 gives a, t = 1 gives b. It does not clamp, so the caller keeps t
// within 0 to 1.
engine::Color Blend(const engine::Color& a, const engine::Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// An object covers a cell when at least one of its footprint points lies inside the cell's
// rectangle.
bool AnyPointIn(const MapObjectFootprint& footprint, const Rectangle& cell)
{
    const auto points = footprint.Points();
    return std::any_of(points.begin(), points.end(), [&cell](Vector2 point) { return cell.Contains(point); });
}

} // namespace

void Map::Init(const Level& level)
{
    if (_layers.Background == nullptr) {
        engine::Log::Error("The map has no background tile map!");
        return;
    }
    const engine::TileMap& background = *_layers.Background;
    _tileSize = background.CellSize();
    const Rectangle borders = Borders();
    // Only the lower left corner is kept here; it is the origin for cell centres and for GetTile.
    _borders = {borders.x, borders.y};
    _mapSize = {background.Size().x, background.Size().y};
    // The level world may be absent; the grid is still built, but its metrics are not published.
    LevelWorld* world = LevelWorld::Of(*this);
    if (world != nullptr) {
        world->Map().TileSize = _tileSize;
        world->Map().MapSize = borders;
    }

    _roadLayer = _layers.Road != nullptr ? _layers.Road->GetSceneObject().GetComponent<MapRoadLayer>() : nullptr;
    if (world != nullptr) {
        world->Map().TextColor = level.WaveIndicatorColor();
    }

    _tilesControllers.clear();
    // Room for the whole grid up front: BuildCell adds exactly one controller per cell, so the
    // vector never reallocates during the build and the addresses of its tiles stay valid.
    _tilesControllers.reserve(static_cast<std::size_t>(_mapSize.x) * static_cast<std::size_t>(_mapSize.y));
    // The cached pointers refer to the controllers just cleared.
    _cachedTilesList.clear();

    _distractableObjects.clear();
    _bases.clear();
    // Dropping the old subscriptions keeps a repeated Init from reporting one lost object twice.
    _mapObjectSubscriptions.Clear();
    if (_layers.Objects != nullptr) {
        _layers.Objects->GetComponentsInChildren(_distractableObjects, true);
        _layers.Objects->GetComponentsInChildren(_bases, true);
    }
    for (MapObject* object : _distractableObjects) {
        // Earlier parent tiles point into the old grid and must go before the cells are built.
        object->ResetParentTiles();
        _mapObjectSubscriptions += object->Disabled().Subscribe([this](ITarget& target) { OnMapObjectDisabled(target); });
    }

    // Columns outside and rows inside: At computes its index from this order, so the two must
    // change together.
    for (int column = 0; column < _mapSize.x; ++column) {
        for (int row = 0; row < _mapSize.y; ++row) {
            BuildCell(column, row);
        }
    }
    engine::Log::Info("Finish MAP init");
}

void Map::BuildCell(int column, int row)
{
    const Rectangle cell {_borders.x + _tileSize.x * static_cast<float>(column), _borders.y + _tileSize.y * static_cast<float>(row),
                          _tileSize.x, _tileSize.y};
    // With the corner at (-5,-5) and tiles of size 1, column 2 and row 3 have their centre at
    // (-2.5,-1.5).
    const Vector2 centre = _borders + Vector2 {_tileSize.x * static_cast<float>(column), _tileSize.y * static_cast<float>(row)} +
                           _tileSize * 0.5f;
    // Tile map cells count from the map's own origin, while columns and rows count from 0.
    const engine::TileMap::Cell tileCell {_layers.Background->Origin().x + column, _layers.Background->Origin().y + row};

    // Road comes first, so a road cell never gets a map object and its background tile is not
    // read. Under a base it is locked and gets no indicator.
    if (_layers.Road != nullptr && _layers.Road->HasTile(tileCell)) {
        if (IsUnderBase(cell)) {
            _tilesControllers.emplace_back(TileType::Locked, centre, nullptr);
            return;
        }
        _tilesControllers.emplace_back(TileType::Road, centre, nullptr);
        if (_roadLayer != nullptr) {
            _roadLayer->AddIndicator(centre);
        }
        return;
    }

    // The cast also gives null for a tile that is not a CustomTile; such a cell is treated like a
    // hole.
    const auto* tile = dynamic_cast<const CustomTile*>(_layers.Background->GetTile(tileCell));
    // The validator refuses a scene with a hole in its background; a hole still blocks building.
    const TileType backgroundType = tile != nullptr ? tile->Type() : TileType::Locked;
    if (tile == nullptr) {
        engine::Log::Error("No background tile at cell {0}, {1}!", column, row);
    }
    // An object's cell keeps the background type together with the object, and the base test is
    // skipped for it.
    if (MapObject* object = FindMapObject(cell)) {
        _tilesControllers.emplace_back(backgroundType, centre, object);
        return;
    }
    _tilesControllers.emplace_back(IsUnderBase(cell) ? TileType::Locked : backgroundType, centre, nullptr);
}

MapObject* Map::FindMapObject(const Rectangle& cell) const
{
    MapObject* found = nullptr;
    for (MapObject* object : _distractableObjects) {
        if (AnyPointIn(MapObjectFootprint(object->Size(), object->CachedNode().GetPosition().XY()), cell)) {
            // The search goes on after a hit, so where footprints overlap the last object in the
            // list wins.
            found = object;
        }
    }
    return found;
}

bool Map::IsUnderBase(const Rectangle& cell) const
{
    return std::any_of(_bases.begin(), _bases.end(), [&cell](const BaseFacility* base) {
        return AnyPointIn(MapObjectFootprint::OfBase(base->GetNode().GetPosition().XY()), cell);
    });
}

TileController& Map::At(int column, int row)
{
    // The list holds one full column after another: with 10 rows, column 2 and row 3 are at 2 * 10
    // + 3 = 23. The indices are not checked here.
    return _tilesControllers[static_cast<std::size_t>(column) * static_cast<std::size_t>(_mapSize.y) + static_cast<std::size_t>(row)];
}

TileController* Map::GetTile(Vector2 position)
{
    // Truncation toward zero: a point less than a cell left of or below the map still gives 0.
    const int column = static_cast<int>((position.x - _borders.x) / _tileSize.x);
    const int row = static_cast<int>((position.y - _borders.y) / _tileSize.y);
    if (column >= 0 && column < _mapSize.x && row >= 0 && row < _mapSize.y && !_tilesControllers.empty()) {
        return &At(column, row);
    }
    engine::Log::Error("Not tile found!");
    return nullptr;
}

const std::vector<TileController*>& Map::GetAllTiles()
{
    // Filled on the first call and reused until Init clears it. The pointers lead into the map's
    // own controllers, so callers must not keep them across another Init.
    if (_cachedTilesList.empty()) {
        for (TileController& tile : _tilesControllers) {
            _cachedTilesList.push_back(&tile);
        }
    }
    return _cachedTilesList;
}

std::vector<TileMapLayer*> Map::GetLayers() const
{
    std::vector<TileMapLayer*> layers;
    GetSceneObject().GetComponentsInChildren(layers, true);
    return layers;
}

Rectangle Map::Borders() const
{
    if (_layers.Background == nullptr) {
        return {};
    }
    const engine::TileMap& background = *_layers.Background;
    const Vector2 offset = background.GetNode().GetPosition().XY();
    const Vector2 centre = background.LocalBoundsCenter() + offset;
    const Vector2 extent = background.LocalBoundsExtent();
    // Corner and full size from centre and half size: centre (0,0) with extent (8,5) gives {-8,
    // -5, 16, 10}.
    return {centre.x - extent.x, centre.y - extent.y, 2.0f * extent.x, 2.0f * extent.y};
}

void Map::OnMapObjectDisabled(ITarget& target)
{
    // The event carries the general target type, while listeners of MapObjectDie expect the map
    // object itself.
    if (auto* object = dynamic_cast<MapObject*>(&target)) {
        MapObjectDie.Raise(*object);
    }
}

void Map::HightlightTheRoad(bool hightlight, engine::Color indicatorColor)
{
    if (hightlight) {
        // A repeated request leaves the running pulse alone and only shows the indicators again,
        // with the new colour. The road itself pulses in the map's own highlight colour.
        if (_roadFlashRoutine == 0) {
            _roadFlashRoutine = StartRoutine(FlashRoad());
        }
        if (_roadLayer != nullptr) {
            _roadLayer->ShowIndicators(indicatorColor);
        }
        return;
    }
    // The pulse has to stop before the colour is reset, or its next frame would tint the road
    // again.
    StopRoutine(_roadFlashRoutine);
    _roadFlashRoutine = 0;
    if (_layers.Road != nullptr) {
        _layers.Road->SetColor(White);
    }
    if (_roadLayer != nullptr) {
        _roadLayer->HideIndicators(indicatorColor);
    }
}

engine::Routine Map::FlashRoad()
{
    // Runs on real time so the road keeps pulsing while the game is paused.
    engine::Color from = White;
    engine::Color to = _roadHighlightColor;
    float t = 0.0f;
    while (true) {
        t += GetTime().UnscaledDeltaTime();
        if (_layers.Road != nullptr) {
            _layers.Road->SetColor(Blend(from, to, std::clamp(t, 0.0f, 1.0f)));
        }
        // Each direction takes about one second, after which the colours trade places. The loop
        // has no end of its own; HightlightTheRoad stops it.
        if (t >= 1.0f) {
            t = 0.0f;
            std::swap(from, to);
        }
        co_await engine::NextFrame {};
    }
}

} // namespace gridhold
