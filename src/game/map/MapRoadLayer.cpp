/*
 * Pops the road markers up and shrinks them away with one routine at a time, working on two
 * parallel lists: the nodes that get scaled and the selectors that get tinted. An accepted show or
 * hide request stops the routine in progress and starts its own. _isShown stays set from the show
 * request until a hide has run to its end, and _canCancelHiding marks the short wait in which a
 * show may replace a pending hide.
 */
#include "game/map/MapRoadLayer.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/map/RoadSelector.h"

namespace gridhold {
namespace {

using engine::Vector3;

constexpr float ArrivalDistance = 0.00001f;

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const Vector3 difference = target - current;
    const float distance = difference.Length();
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + difference / distance * maxDistance;
}

} // namespace

void MapRoadLayer::AddIndicator(engine::Vector2 position)
{
    engine::SceneObject& marker = GetScene().Instantiate(*_indicator, Vector3(position), 0.0f, &GetSceneObject());
    _indicatorNodes.push_back(&marker.GetNode());
    _indicators.push_back(marker.GetComponentInChildren<RoadSelector>(true));
    marker.SetActive(false);
}

void MapRoadLayer::ShowIndicators(engine::Color indicatorColor)
{
    // While the markers count as shown, a new colour is accepted only during the wait before a
    // hide starts shrinking; otherwise the request is dropped.
    if (_isShown && !_canCancelHiding) {
        return;
    }
    _isShown = true;
    _canCancelHiding = false;
    StopRoutine(_routine);
    _routine = StartRoutine(Show(indicatorColor));
}

void MapRoadLayer::HideIndicators(engine::Color /*indicatorColor*/)
{
    if (!_isShown) {
        return;
    }
    _canCancelHiding = true;
    StopRoutine(_routine);
    _routine = StartRoutine(Hide());
}

void MapRoadLayer::SetScale(Vector3 scale)
{
    for (engine::Node* node : _indicatorNodes) {
        node->SetLocalScale(scale);
    }
}

engine::Routine MapRoadLayer::Show(engine::Color indicatorColor)
{
    for (RoadSelector* indicator : _indicators) {
        if (indicator != nullptr) {
            indicator->Show(indicatorColor);
        }
    }
    co_await ScaleTowards({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
}

engine::Routine MapRoadLayer::Hide()
{
    // For one frame a new show request may still take the hide back.
    co_await engine::NextFrame {};
    _canCancelHiding = false;
    co_await ScaleTowards({1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f});
    for (RoadSelector* indicator : _indicators) {
        if (indicator != nullptr) {
            indicator->Hide();
        }
    }
    _isShown = false;
}

engine::Routine MapRoadLayer::ScaleTowards(Vector3 from, Vector3 to)
{
    Vector3 scale = from;
    SetScale(scale);
    while ((to - scale).Length() > ArrivalDistance) {
        co_await engine::NextFrame {};
        // The scale moves along the diagonal from 0 to 1 on all axes, a distance of about 1.73, so
        // at 15 units per second the change takes about 0.12 seconds.
        scale = MoveTowards(scale, to, ScaleSpeed * GetTime().UnscaledDeltaTime());
        SetScale(scale);
    }
}

} // namespace gridhold
