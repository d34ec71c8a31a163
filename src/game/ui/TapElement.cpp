#include "game/ui/TapElement.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiPointerHandler.h"

#include <optional>

namespace gridhold {

namespace {

// Not a finger nor the mouse: a tap made by code.
constexpr int CodePointerId = -100;

bool TakesTapAt(engine::UiEventSystem& events, const engine::UiPointerHandler& handler, engine::Vector2 point)
{
    const std::optional<engine::UiCanvas::Element> hit = events.Raycast(point);
    return hit && hit->Handler == &handler && engine::UiEventSystem::ReachesActiveHandler(*hit);
}

// Press, release and click at `point`, which the handler takes now.
bool Tap(engine::UiEventSystem& events, engine::UiPointerHandler& handler, engine::Vector2 point)
{
    events.CodeTapped.Raise(point);
    const engine::PointerEventData pointer {CodePointerId, point, engine::MouseButton::Left};
    handler.OnPointerDown(pointer);
    handler.OnPointerUp(pointer);
    // What the release changed decides whether the click lands, as for a finger.
    if (!TakesTapAt(events, handler, point)) {
        return false;
    }
    handler.OnPointerClick(pointer);
    return true;
}

} // namespace

bool TapElement(engine::UiPointerHandler& handler)
{
    const auto* rect = handler.GetSceneObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr || !handler.GetSceneObject().IsActiveInHierarchy()) {
        return false;
    }
    engine::UiEventSystem& events = engine::UiEventSystem::Instance(handler.GetEngine());
    // Lays every canvas out, so that the element's place is the current one.
    events.Raycast({});
    const engine::Vector2 centre = rect->GetScreenRect().Center();
    return TakesTapAt(events, handler, centre) && Tap(events, handler, centre);
}

bool TapAt(engine::Engine& engine, engine::Vector2 point)
{
    engine::UiEventSystem& events = engine::UiEventSystem::Instance(engine);
    const std::optional<engine::UiCanvas::Element> hit = events.Raycast(point);
    return hit && hit->Handler != nullptr && TakesTapAt(events, *hit->Handler, point) && Tap(events, *hit->Handler, point);
}

} // namespace gridhold
