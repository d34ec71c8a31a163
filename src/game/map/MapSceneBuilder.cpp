/*
 * Turns the data of a level into scene objects: tile layers, map objects, bases and decorations
 * under one map root, then paths, path indicators and objectives under roots of their own. Build
 * drives the helpers in a fixed order, because the map component receives the finished layers and
 * the objectives look up their targets among the objects already created. The scene holds what is
 * built, while the returned parts carry plain pointers to the map, the paths by name and the
 * objectives.
 */
#include "game/map/MapSceneBuilder.h"

#include "content/scenes/LevelScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/map/BaseFacility.h"
#include "game/map/CustomTile.h"
#include "game/map/EnemyPathIndicator.h"
#include "game/map/GridEnemyPath.h"
#include "game/map/LoopObjectRotation.h"
#include "game/map/Map.h"
#include "game/map/MapObject.h"
#include "game/map/MapObjectHealthBar.h"
#include "game/map/MapRoadLayer.h"
#include "game/map/ObjectsToDestroyObjective.h"
#include "game/map/RoadSelector.h"
#include "game/map/SplineEnemyPath.h"
#include "game/map/TileMapLayer.h"

#include <memory>

namespace gridhold {
namespace {

using engine::SceneObject;
using engine::Vector3;

engine::SpriteRenderer& AddSprite(SceneObject& object, const std::string& sprite, const char* layer, int order = 0)
{
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingLayer(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

// The template is made on the first call and then shared by every road layer. Its root carries
// both the sprite and the selector that tints it, so the sprite has to be added first to be passed
// on.
const engine::Template& RoadMarkerTemplate()
{
    static const engine::Template marker("RoadMarker", [](SceneObject& root) {
        root.AddComponent<RoadSelector>(AddSprite(root, "road_marker", MapSceneBuilder::MarkersLayer));
    });
    return marker;
}

// Tiles are shared by every cell that shows the same symbol.
using TilePalette = std::map<char, std::shared_ptr<const engine::Tile>>;

// Legend entries with a type become a CustomTile that carries it; the others become plain tiles
// with only a sprite.
TilePalette MakePalette(const SceneTiles& tiles)
{
    TilePalette palette;
    for (const auto& [symbol, entry] : tiles.Legend) {
        if (entry.Type) {
            palette.emplace(symbol, std::make_shared<CustomTile>(entry.Sprite, *entry.Type));
        } else {
            palette.emplace(symbol, std::make_shared<engine::Tile>(entry.Sprite));
        }
    }
    return palette;
}

// Builds one tile map as a child placed at the origin of the tile data. The grid is sized before
// the cells are filled, with columns from 0 to Width - 1 and rows from 0 to Height - 1.
engine::TileMap& BuildLayer(SceneObject& parent, const SceneTiles& tiles, const TileLayerData& layer, const TilePalette& palette)
{
    SceneObject& object = parent.CreateChild(layer.Name);
    object.GetNode().SetPosition(Vector3(tiles.Origin));
    object.AddComponent<TileMapLayer>();
    auto& tileMap = object.AddComponent<engine::TileMap>();
    tileMap.SetCellSize(tiles.CellSize);
    tileMap.Resize({0, 0}, {tiles.Width, tiles.Height});
    tileMap.SetColor(layer.Color);
    tileMap.SetSortingLayer(MapSceneBuilder::GroundLayer);
    tileMap.SetSortingOrder(layer.SortingOrder);
    for (int column = 0; column < tiles.Width; ++column) {
        for (int row = 0; row < tiles.Height; ++row) {
            const auto tile = palette.find(layer.At(column, row));
            // A symbol missing from the legend leaves its cell without a tile, which is how a
            // layer can have gaps that show the layers below.
            if (tile != palette.end()) {
                tileMap.SetTile({column, row}, tile->second);
            }
        }
    }
    return tileMap;
}

// An empty sprite name means the object has no such look: no child is created and the caller gets
// null, so users of the looks have to allow for null entries.
SceneObject* AddLook(SceneObject& parent, const char* name, const std::string& sprite, int order)
{
    if (sprite.empty()) {
        return nullptr;
    }
    SceneObject& look = parent.CreateChild(name);
    AddSprite(look, sprite, MapSceneBuilder::ObjectsLayer, order);
    return &look;
}

// The fill is drawn at order 1 over the back at order 0 in the same layer. Only the fill's node
// goes to the health bar component, so the back is not handed to it.
MapObjectHealthBar& AddHealthBar(SceneObject& parent)
{
    SceneObject& bar = parent.CreateChild("HealthBar");
    bar.GetNode().SetLocalPosition({0.0f, 0.6f, 0.0f});
    AddSprite(bar, "health_bar_back", MapSceneBuilder::MarkersLayer);
    SceneObject& inner = bar.CreateChild("Inner");
    AddSprite(inner, "health_bar_fill", MapSceneBuilder::MarkersLayer, 1);
    return bar.AddComponent<MapObjectHealthBar>(inner.GetNode());
}

void BuildMapObject(SceneObject& objects, const MapObjectData& data)
{
    SceneObject& object = objects.CreateChild(data.Name);
    object.GetNode().SetPosition(Vector3(data.Position));
    MapObject::Looks looks;
    // The shadow lies at order 0, under the active and destroyed looks, which share order 1. Each
    // of the three may be null, while the health bar is always made.
    looks.Shadow = AddLook(object, "Shadow", data.ShadowSprite, 0);
    looks.ActiveObject = AddLook(object, "Active", data.Sprite, 1);
    looks.DestroyedObject = AddLook(object, "Destroyed", data.DestroyedSprite, 1);
    looks.HealthBar = &AddHealthBar(object);
    // Added after the children, since the component takes the pointers to them in its constructor.
    object.AddComponent<MapObject>(data, looks);
}

// Rotors are child sprites drawn over the body at order 1, one for each listed sprite. The
// rotation component is added only when there is at least one, so plain scenery carries no such
// component.
void BuildDecoration(SceneObject& objects, const DecorationData& data)
{
    SceneObject& decoration = objects.CreateChild(data.Name.empty() ? "Decoration" : data.Name);
    decoration.GetNode().SetPosition(Vector3(data.Position));
    AddSprite(decoration, data.Sprite, MapSceneBuilder::ObjectsLayer);
    std::vector<engine::Node*> rotors;
    for (const std::string& sprite : data.Rotors) {
        SceneObject& rotor = decoration.CreateChild("Rotor");
        AddSprite(rotor, sprite, MapSceneBuilder::ObjectsLayer, 1);
        rotors.push_back(&rotor.GetNode());
    }
    if (!rotors.empty()) {
        decoration.AddComponent<LoopObjectRotation>(std::move(rotors), data.SyncRotation);
    }
}

// Creates the path component that fits the authored kind, hands it its points and bakes it, so the
// path already has its samples when the caller stores it.
EnemyPath& BuildPath(SceneObject& parent, const PathData& data)
{
    SceneObject& object = parent.CreateChild(data.Name);
    if (data.Kind == PathKind::Spline) {
        auto& path = object.AddComponent<SplineEnemyPath>();
        // Has to be set before Bake, which uses it to work out how many samples each curve gets.
        path.CachedPointsPerUnit = data.CachedPointsPerUnit;
        path.SetSplinePositions(data.SplinePositions);
        path.Bake();
        return path;
    }
    auto& path = object.AddComponent<GridEnemyPath>();
    std::vector<BezierPathPoint> points;
    for (const GridPathPointData& point : data.Points) {
        // The drop flag is not part of the constructor call and is copied separately, before the
        // point is moved into the list.
        BezierPathPoint authored(point.Position, point.IsBezier);
        authored.IsDropPoint = point.IsDropPoint;
        points.push_back(std::move(authored));
    }
    path.SetBezierPositions(std::move(points));
    path.Bake();
    return path;
}

void BuildPathIndicator(SceneObject& parent, const PathIndicatorData& data)
{
    SceneObject& object = parent.CreateChild("PathIndicator");
    object.GetNode().SetPosition(Vector3(data.Position));
    object.GetNode().SetRotation(data.Rotation);
    AddSprite(object, data.Sprite.empty() ? "path_arrow" : data.Sprite, MapSceneBuilder::MarkersLayer);
    object.AddComponent<EnemyPathIndicator>();
}

// Targets are found by name among the direct results of the object root's child lookup, so the map
// objects must exist by now. A name without a match is skipped; if none is found, the objective
// has no targets and counts as completed from the start.
LevelObjective& BuildObjective(SceneObject& parent, const ObjectiveData& data, SceneObject& objects,
                               const engine::Template& objectiveMarker)
{
    std::vector<MapObject*> targets;
    for (const std::string& name : data.Objects) {
        if (SceneObject* object = objects.FindChild(name)) {
            targets.push_back(object->GetComponent<MapObject>());
        }
    }
    return parent.CreateChild("ObjectsToDestroy").AddComponent<ObjectsToDestroyObjective>(std::move(targets), &objectiveMarker);
}

} // namespace

MapSceneParts MapSceneBuilder::Build(engine::Scene& scene, const LevelScene& level, const engine::Template& objectiveMarker)
{
    // The scope lives until Build returns, so all the objects below are created while it is held.
    const engine::Scene::ConstructionScope construction(scene);
    MapSceneParts parts;
    const SceneTiles& tiles = level.Tiles;
    const TilePalette palette = MakePalette(tiles);

    SceneObject& mapObject = scene.CreateObject("Map");
    Map::Layers layers;
    // Every layer is built, but only the background and road roles are recorded for the map. If
    // two layers share one of these roles, the later one is recorded.
    for (const TileLayerData& layer : tiles.Layers) {
        engine::TileMap& tileMap = BuildLayer(mapObject, tiles, layer, palette);
        if (layer.Role == TileLayerRole::Background) {
            layers.Background = &tileMap;
        } else if (layer.Role == TileLayerRole::Road) {
            layers.Road = &tileMap;
            // The marker layer sits on the same object as the road's tile map. It gets no markers
            // here, only the template to make them from.
            tileMap.GetSceneObject().AddComponent<MapRoadLayer>(RoadMarkerTemplate());
        }
    }

    SceneObject& objects = mapObject.CreateChild("Objects");
    layers.Objects = &objects;
    for (const MapObjectData& data : level.MapObjects) {
        BuildMapObject(objects, data);
    }
    for (const BaseData& data : level.Bases) {
        SceneObject& base = objects.CreateChild("Base");
        base.GetNode().SetPosition(Vector3(data.Position));
        // A base without a sprite of its own falls back to the default one, as path indicators do
        // with their arrow.
        AddSprite(base, data.Sprite.empty() ? "base" : data.Sprite, ObjectsLayer);
        base.AddComponent<BaseFacility>();
    }
    for (const DecorationData& data : level.Decorations) {
        BuildDecoration(objects, data);
    }
    // The map component is added once the layers and objects it is given are complete.
    parts.GameMap = &mapObject.AddComponent<Map>(layers);

    SceneObject& paths = scene.CreateObject("Paths");
    for (const PathData& data : level.Paths) {
        // The path is built before the name is tried, so of two paths with the same name both
        // exist in the scene but FindPath returns the first.
        parts.Paths.emplace(data.Name, &BuildPath(paths, data));
    }
    SceneObject& indicators = scene.CreateObject("PathIndicators");
    for (const PathIndicatorData& data : level.PathIndicators) {
        BuildPathIndicator(indicators, data);
    }
    SceneObject& objectives = scene.CreateObject("Objectives");
    for (const ObjectiveData& data : level.Objectives) {
        parts.Objectives.push_back(&BuildObjective(objectives, data, objects, objectiveMarker));
    }
    return parts;
}

} // namespace gridhold
