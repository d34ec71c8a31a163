#include "engine/ui/UiEventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPointerHandler.h"

#include <algorithm>

namespace gridhold::engine {

UiEventSystem& UiEventSystem::Instance(Engine& engine)
{
    Scene& persistent = engine.GetScenes().GetPersistentScene();
    if (UiEventSystem* existing = persistent.FindComponent<UiEventSystem>(true)) {
        return *existing;
    }
    return persistent.CreateObject("UiEventSystem").AddComponent<UiEventSystem>();
}

void UiEventSystem::OnCreate()
{
    // One event system an engine: a second one made elsewhere goes away at once.
    Scene& persistent = GetEngine().GetScenes().GetPersistentScene();
    // The search can return this very component, which must not destroy itself.
    if (UiEventSystem* existing = persistent.FindComponent<UiEventSystem>(true); existing != nullptr && existing != this) {
        GetSceneObject().Destroy();
    }
}

void UiEventSystem::ProcessFrame()
{
    const long long frame = GetTime().FrameCount();
    if (frame == _processedFrame) {
        return;
    }
    // Marked before any handler runs, so a handler that asks IsPointerConsumed during its own
    // event stops at the check above instead of sending the frame's input twice.
    _processedFrame = frame;
    // Lifted pointers go here and not in Lift, so that IsPointerConsumed still answers true for
    // the rest of the frame they were lifted in.
    std::erase_if(_pointers, [](const TrackedPointer& pointer) { return pointer.Lifted; });

    const Input& input = GetEngine().GetInput();
    if (input.GetTouchCount() > 0) {
        for (int i = 0; i < input.GetTouchCount(); ++i) {
            const Touch& touch = input.GetTouch(i);
            switch (touch.Phase) {
            case TouchPhase::Began:
                Press(touch.Id, touch.Position, MouseButton::Left);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(touch.Id, touch.Position);
                break;
            case TouchPhase::Ended:
                Lift(touch.Id, touch.Position, false);
                break;
            case TouchPhase::Canceled:
                Lift(touch.Id, touch.Position, true);
                break;
            }
        }
        return;
    }
    const Vector2 mouse = input.GetMousePosition();
    if (input.GetMouseButtonDown(MouseButton::Left)) {
        Press(MousePointerId, mouse, MouseButton::Left);
    } else if (input.GetMouseButton(MouseButton::Left)) {
        Move(MousePointerId, mouse);
    }
    // Not an else branch: a button pressed and released within one frame gets both its press and
    // its lift.
    if (input.GetMouseButtonUp(MouseButton::Left)) {
        Lift(MousePointerId, mouse, false);
    }
}

bool UiEventSystem::IsPointerConsumed(int pointerId)
{
    // Runs the frame's input first, so the answer does not depend on whether this component has
    // updated yet.
    ProcessFrame();
    const TrackedPointer* pointer = Find(pointerId);
    return pointer != nullptr && pointer->Consumed;
}

bool UiEventSystem::IsAnyPointerConsumed()
{
    ProcessFrame();
    return std::any_of(_pointers.begin(), _pointers.end(), [](const TrackedPointer& pointer) { return pointer.Consumed; });
}

void UiEventSystem::RefreshLayouts()
{
    UiCanvas::CollectCanvases(GetEngine(), _canvases);
    for (UiCanvas* canvas : _canvases) {
        canvas->RefreshLayout();
    }
}

std::optional<UiCanvas::Element> UiEventSystem::Raycast(Vector2 screenPoint)
{
    RefreshLayouts();
    return HitTest(_canvases, screenPoint);
}

std::optional<UiCanvas::Element> UiEventSystem::HitTest(const std::vector<UiCanvas*>& canvases, Vector2 screenPoint)
{
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<UiCanvas::Element>& elements = (*canvas)->GetElements();
        for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
            if (CatchesPointer(*element) && element->Rect->GetScreenRect().Contains(screenPoint)) {
                return *element;
            }
        }
    }
    return std::nullopt;
}

bool UiEventSystem::CatchesPointer(const UiCanvas::Element& element)
{
    return element.Graphic != nullptr && element.Graphic->IsRaycastTarget() && element.BlocksRaycasts;
}

bool UiEventSystem::ReachesActiveHandler(const UiCanvas::Element& element)
{
    return element.Handler != nullptr && element.Interactable && element.BlocksRaycasts && element.Handler->IsInteractable();
}

UiPointerHandler* UiEventSystem::InteractableHandlerAt(const std::vector<UiCanvas*>& canvases, Vector2 screenPoint)
{
    const std::optional<UiCanvas::Element> hit = HitTest(canvases, screenPoint);
    return hit && ReachesActiveHandler(*hit) ? hit->Handler : nullptr;
}

bool UiEventSystem::IsLive(const UiPointerHandler* handler) const
{
    if (handler == nullptr) {
        return false;
    }
    // Compared by address only: a handler that is no longer laid out is never touched again.
    for (const UiCanvas* canvas : _canvases) {
        for (const UiCanvas::Element& element : canvas->GetElements()) {
            if (element.OwnHandler && element.Handler == handler) {
                return ReachesActiveHandler(element);
            }
        }
    }
    return false;
}

// The result points into _pointers, so it holds only until an entry is added or erased.
UiEventSystem::TrackedPointer* UiEventSystem::Find(int id)
{
    const auto found = std::find_if(_pointers.begin(), _pointers.end(), [id](const TrackedPointer& pointer) { return pointer.Id == id; });
    return found != _pointers.end() ? &*found : nullptr;
}

void UiEventSystem::Press(int id, Vector2 position, MouseButton button)
{
    RefreshLayouts();
    TrackedPointer pointer;
    pointer.Id = id;
    pointer.PressPosition = position;
    pointer.LastPosition = position;
    pointer.Button = button;
    pointer.Consumed = HitTest(_canvases, position).has_value();
    pointer.Target = InteractableHandlerAt(_canvases, position);
    // A press for a pointer still held means its release was lost: it starts over.
    std::erase_if(_pointers, [id](const TrackedPointer& tracked) { return tracked.Id == id; });
    _pointers.push_back(pointer);
    if (pointer.Target != nullptr) {
        pointer.Target->OnPointerDown({id, position, button});
    }
}

void UiEventSystem::Move(int id, Vector2 position)
{
    TrackedPointer* pointer = Find(id);
    // A pointer at rest, or one without a target, leaves before the layouts are refreshed.
    if (pointer == nullptr || pointer->Target == nullptr || position == pointer->LastPosition) {
        return;
    }
    RefreshLayouts();
    if (!IsLive(pointer->Target)) {
        // The target is dropped for good: the pointer sends nothing more even if the handler comes
        // back, but it stays tracked and consumed until lifted.
        pointer->Target = nullptr;
        return;
    }
    const PointerEventData data {id, position, pointer->Button};
    if (!pointer->Dragging) {
        // On a screen 1000 pixels high the threshold is about 15 pixels. A press at x 100 that
        // moves to 110 sends nothing and leaves LastPosition at 100; moving on to 120 begins the
        // drag, and the first OnDrag carries the whole 20 pixels.
        const float threshold = DragThresholdShare * static_cast<float>(GetEngine().GetInput().GetScreen().Height);
        if (Vector2::Distance(position, pointer->PressPosition) < threshold) {
            return;
        }
        pointer->Dragging = true;
        pointer->Target->OnBeginDrag(data);
    }
    const Vector2 delta = position - pointer->LastPosition;
    pointer->LastPosition = position;
    pointer->Target->OnDrag(data, delta);
}

void UiEventSystem::Lift(int id, Vector2 position, bool cancelled)
{
    TrackedPointer* pointer = Find(id);
    if (pointer == nullptr) {
        return;
    }
    pointer->Lifted = true;
    RefreshLayouts();
    UiPointerHandler* target = pointer->Target;
    pointer->Target = nullptr;
    if (!IsLive(target)) {
        return;
    }
    const PointerEventData data {id, position, pointer->Button};
    const bool dragging = pointer->Dragging;
    target->OnPointerUp(data);
    // The handlers above may have changed the interface; the click goes where the pointer is now.
    RefreshLayouts();
    if (!cancelled && InteractableHandlerAt(_canvases, position) == target) {
        target->OnPointerClick(data);
    }
    if (dragging && IsLive(target)) {
        target->OnEndDrag(data);
    }
}

} // namespace gridhold::engine
