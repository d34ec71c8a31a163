/*
 * Assembles the marker objects in code: scene objects, their sprites and the selector component
 * that drives them. Build makes the everyday markers at once below a parent and hands their
 * addresses to one manager. SpecialTargetTemplate instead describes a marker that can be
 * instantiated later. In both, the sprites are created before the selector that takes them in its
 * constructor.
 */
#include "game/input/SelectorsBuilder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/input/LockSelector.h"
#include "game/input/MapObjectSelector.h"
#include "game/input/SelectorManager.h"
#include "game/input/SimpleSelector.h"
#include "game/input/SpecialTargetSelector.h"
#include "game/input/TowerSelector.h"
#include "game/input/UnitSelector.h"
#include "game/map/MapSceneBuilder.h"

#include <array>

namespace gridhold {
namespace {

using engine::SceneObject;

// The range circle sprite is two world units across: radius one at scale one.
constexpr float RangeCircleDiameter = 2.0f;
// Attack arrows float above their target's centre.
constexpr float ArrowHeight = 0.7f;

// The order ranks sprites within the shared layer: 0 for the cell frame, range circle and lock, 1
// for the objective marker, 2 for the arrows.
engine::SpriteRenderer& AddSprite(SceneObject& object, const char* sprite, int order = 0)
{
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingLayer(MapSceneBuilder::MarkersLayer);
    renderer.SetSortingOrder(order);
    return renderer;
}

// The node that bounces, with the arrow sprite above it.
engine::Node& AddArrow(SceneObject& selector)
{
    SceneObject& bounce = selector.CreateChild("Arrow");
    SceneObject& sprite = bounce.CreateChild("Sprite");
    sprite.GetNode().SetLocalPosition({0.0f, ArrowHeight, 0.0f});
    AddSprite(sprite, "target_arrow", 2);
    return bounce.GetNode();
}

} // namespace

SelectorManager& SelectorsBuilder::Build(SceneObject& parent)
{
    SceneObject& tile = parent.CreateChild("TileSelector");
    AddSprite(tile, "tile_selector");
    auto& tileSelector = tile.AddComponent<SimpleSelector>();

    SceneObject& tower = parent.CreateChild("TowerSelector");
    // The circle sits on a child, so the growing animation scales that child while the selector's
    // own node carries the position.
    SceneObject& radius = tower.CreateChild("Radius");
    AddSprite(radius, "range_circle");
    // With a diameter of 2 the selector works out a scale of 1 per world unit of radius, so a
    // range of 3 gives scale 3. A sprite of another width needs another diameter here.
    auto& towerSelector = tower.AddComponent<TowerSelector>(radius, RangeCircleDiameter);

    SceneObject& lock = parent.CreateChild("LockSelector");
    // The renderer goes on the lock's own object, and being an argument it exists before the
    // selector is constructed.
    auto& lockSelector = lock.AddComponent<LockSelector>(AddSprite(lock, "lock_selector"), LockSelector::Timings {});

    SceneObject& object = parent.CreateChild("ObjectSelector");
    // The selector gets the bouncing node, not the sprite's: the tween overwrites that node's
    // local position, which would wipe out the arrow's height if both were one node.
    auto& objectSelector = object.AddComponent<MapObjectSelector>(AddArrow(object));

    SceneObject& unit = parent.CreateChild("UnitSelector");
    auto& unitSelector = unit.AddComponent<UnitSelector>(AddArrow(unit));

    // Added last, so that the markers are created before the manager initialises them.
    return parent.AddComponent<SelectorManager>(
        SelectorManager::Selectors {&tileSelector, &towerSelector, &lockSelector, &objectSelector, &unitSelector});
}

const engine::Template& SelectorsBuilder::SpecialTargetTemplate()
{
    // Built on the first call and shared by later ones, so callers get a reference to the same
    // template.
    static const engine::Template marker("SpecialTargetSelector", [](SceneObject& root) {
        // Up, down, left, right: the corner sprite points up, the others are turned.
        constexpr std::array<float, 4> turns {0.0f, 180.0f, 90.0f, -90.0f};
        // The order must match Directions in SpecialTargetSelector.cpp, because piece i moves
        // along direction i. A swap here would send a corner off along the wrong axis or side.
        constexpr std::array<const char*, 4> names {"Up", "Down", "Left", "Right"};
        SpecialTargetSelector::Pieces pieces {};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SceneObject& piece = root.CreateChild(names[i]);
            piece.GetNode().SetLocalRotation(turns[i]);
            pieces[i] = &AddSprite(piece, "target_corner", 1);
        }
        SceneObject& center = root.CreateChild("Center");
        // Added once the array is full: the selector reads the node of each piece when it
        // initialises, so a null entry would crash there.
        root.AddComponent<SpecialTargetSelector>(pieces, AddSprite(center, "target_center", 1));
    });
    return marker;
}

} // namespace gridhold
