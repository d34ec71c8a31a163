/*
 * Moves and sizes the battlefield view. Init has to come first: it finds or adds the camera,
 * stores the map's borders, fits the size limits to the screen and places the opening view. From
 * then on the input handler's drags and zooms change position or size, and these paths end in
 * ResolveCameraPosition, which applies the borders. OnUpdate fits the limits again when the
 * screen's aspect ratio changes.
 */
#include "game/input/GameplayCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "game/input/CameraStartPosition.h"
#include "game/input/InputHandler.h"
#include "content/scenes/MapObjectFootprint.h"
#include "game/map/BaseFacility.h"
#include "game/world/LevelWorld.h"

#include <algorithm>

namespace gridhold {

GameplayCamera::GameplayCamera(float minSize, float maxSize, bool automaticMaxSize)
    : _configuredMinSize(minSize), _configuredMaxSize(maxSize), _minSize(minSize), _automaticMaxSize(automaticMaxSize),
      _maxSize(maxSize)
{
}

void GameplayCamera::OnDestroy()
{
    if (LevelWorld* world = LevelWorld::Of(*this)) {
        world->Unregister(*this);
    }
}

void GameplayCamera::SetInputHandler(InputHandler& inputHandler)
{
    // Dropping the old subscriptions first lets a new handler replace the previous one, and keeps
    // a handler set twice from panning twice.
    _inputSubscriptions.Clear();
    _inputSubscriptions += inputHandler.OnDrag.Subscribe([this](engine::Vector2 delta) { Pan(delta); });
    _inputSubscriptions += inputHandler.OnZoom.Subscribe([this](float zoomDelta) { Zoom(zoomDelta); });
}

void GameplayCamera::Init(const engine::Rect& rect)
{
    _camera = GetSceneObject().GetComponent<engine::Camera>();
    if (_camera == nullptr) {
        _camera = &GetSceneObject().AddComponent<engine::Camera>();
    }
    if (LevelWorld* world = LevelWorld::Of(*this)) {
        world->Register(*this);
    }

    _rect = rect;
    _left = rect.XMin();
    _right = rect.XMax();
    _top = rect.YMax();
    _bottom = rect.YMin();
    // Sets _aspect and _maxSize, which the opening size, the base's placement and the border clamp
    // below all read.
    FitSizes();
    _camera->SetOrthographicSize(_maxSize);

    // The marker lives in the level's map scene, not in the camera's own.
    if (const auto* start = GetEngine().FindComponent<CameraStartPosition>()) {
        MoveTo(start->GetNode().GetPosition().XY());
    }
    // The order sets the priority: the base may shift the view away from the marker, and the map's
    // borders have the last word over both.
    BringBaseIntoView();
    ResolveCameraPosition();
}

void GameplayCamera::FitSizes()
{
    _aspect = GetEngine().GetInput().GetScreen().AspectRatio();
    _maxSize = _configuredMaxSize;
    if (!_automaticMaxSize) {
        // Example: a configured 5 on a 4:3 screen grows by 1.33 to about 6.67. On a map 20 wide
        // and 12 high the limits are 6 by height and 7.5 by width, so the maximum becomes 6.
        const float referenceWidthSize = _configuredMaxSize * std::max(1.0f, ReferenceAspect / _aspect);
        _maxSize = std::min({referenceWidthSize, _rect.height * 0.5f, _rect.width * 0.5f / _aspect});
    }
    // A small map can push the maximum below the configured minimum; lowering the minimum too
    // keeps the range valid for std::clamp.
    _minSize = std::min(_configuredMinSize, _maxSize);
}

void GameplayCamera::OnUpdate()
{
    if (_camera == nullptr || GetEngine().GetInput().GetScreen().AspectRatio() == _aspect) {
        return;
    }
    // The zoom keeps its share of the range, so a player zoomed in stays zoomed in.
    const float zoomedOut = _camera->GetOrthographicSize() / _maxSize;
    // Overwrites _maxSize, so the share had to be taken before it. A size of 4 under a maximum of
    // 8 becomes 3 when the new maximum is 6, unless the minimum is higher.
    FitSizes();
    _camera->SetOrthographicSize(std::clamp(zoomedOut * _maxSize, _minSize, _maxSize));
    ResolveCameraPosition();
}

void GameplayCamera::BringBaseIntoView()
{
    const auto* base = GetEngine().FindComponent<BaseFacility>();
    const LevelWorld* world = LevelWorld::Of(*this);
    if (base == nullptr || world == nullptr) {
        return;
    }
    // The cells the base covers: its footprint's cell centres, half a cell out.
    const engine::Vector2 halfTile = world->Map().TileSize * 0.5f;
    engine::Vector2 low = base->GetNode().GetPosition().XY();
    engine::Vector2 high = low;
    const MapObjectFootprint footprint = MapObjectFootprint::OfBase(low);
    for (const engine::Vector2 point : footprint.Points()) {
        low = {std::min(low.x, point.x - halfTile.x), std::min(low.y, point.y - halfTile.y)};
        high = {std::max(high.x, point.x + halfTile.x), std::max(high.y, point.y + halfTile.y)};
    }
    const float halfHeight = _camera->GetOrthographicSize();
    const float halfWidth = halfHeight * _aspect;
    // A base larger than the view is left where the marker put it.
    auto shift = [](float view, float half, float from, float to) {
        // The view covers the span while its centre lies between to - half and from + half. For a
        // base from 2 to 5 and a half of 4 that is 1 to 6: a centre of 9 moves to 6, one of 3
        // stays. A span wider than the view would cross these bounds, which std::clamp does not
        // allow.
        return to - from > 2.0f * half ? view : std::clamp(view, to - half, from + half);
    };
    const engine::Vector2 position = GetVector2Position();
    MoveTo({shift(position.x, halfWidth, low.x, high.x), shift(position.y, halfHeight, low.y, high.y)});
}

engine::Vector2 GameplayCamera::GetVector2Position() const
{
    return GetNode().GetPosition().XY();
}

engine::Vector3 GameplayCamera::GetCurrentScale() const
{
    // Before Init there is no camera, and the scale comes out as 1.
    const float size = _camera == nullptr ? _maxSize : _camera->GetOrthographicSize();
    const float scale = size / _maxSize;
    return {scale, scale, scale};
}

void GameplayCamera::SetCameraPosition(engine::Vector2 position)
{
    MoveTo(position);
    ResolveCameraPosition();
}

void GameplayCamera::SetCameraPositionAnimated(engine::Vector2 target, float delta)
{
    const engine::Vector2 position = GetVector2Position();
    const engine::Vector2 toTarget = target - position;
    const float distance = toTarget.Length();
    // Lands on the target when the step would reach or pass it. Otherwise it goes `delta` along
    // the unit vector: from (0, 0) towards (3, 4) with a delta of 1 it reaches (0.6, 0.8). The
    // zero test keeps the division from running on equal points even with a negative delta.
    MoveTo(distance <= delta || distance == 0.0f ? target : position + toTarget / distance * delta);
    ResolveCameraPosition();
}

void GameplayCamera::Pan(engine::Vector2 delta)
{
    if (_camera == nullptr) {
        return;
    }
    MoveTo(GetVector2Position() + delta);
    ResolveCameraPosition();
}

void GameplayCamera::Zoom(float zoomDelta)
{
    if (_camera == nullptr) {
        return;
    }
    _camera->SetOrthographicSize(std::clamp(_camera->GetOrthographicSize() + zoomDelta, _minSize, _maxSize));
    // Zooming out widens the view around its centre and can carry an edge past the map, so the
    // position is clamped again.
    ResolveCameraPosition();
}

void GameplayCamera::MoveTo(engine::Vector2 position)
{
    const engine::Vector3 current = GetNode().GetPosition();
    // The depth is kept; only x and y follow the request.
    GetNode().SetPosition({position.x, position.y, current.z});
}

// Clamps each axis on its own, from the current size and the stored aspect ratio. With borders at
// 0 and 20 and a half width of 8, x is held between 8 and 12.
void GameplayCamera::ResolveCameraPosition()
{
    if (_camera == nullptr) {
        return;
    }
    const float halfHeight = _camera->GetOrthographicSize();
    const float halfWidth = halfHeight * _aspect;
    engine::Vector2 position = GetVector2Position();
    // A view wider (taller) than the map cannot fit between both edges; it keeps to the right
    // (bottom) one instead of jumping between the two on every clamp.
    if (2.0f * halfWidth >= _right - _left || position.x + halfWidth > _right) {
        position.x = _right - halfWidth;
    } else if (position.x - halfWidth < _left) {
        position.x = _left + halfWidth;
    }
    if (2.0f * halfHeight >= _top - _bottom || position.y - halfHeight < _bottom) {
        position.y = _bottom + halfHeight;
    } else if (position.y + halfHeight > _top) {
        position.y = _top - halfHeight;
    }
    MoveTo(position);
}

} // namespace gridhold
