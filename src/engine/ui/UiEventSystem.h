#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/input/InputCodes.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiCanvas.h"

#include <optional>
#include <vector>

namespace gridhold::engine {

class UiPointerHandler;

// Sends the frame's pointers to the interface, once a frame, before the battlefield reads them
// (it lives in the persistent scene, which updates first, and runs on first use besides). A
// pointer hits the topmost raycast target under it, in drawing order (what is drawn last is on
// top), inside groups that block raycasts. A pointer that went down on the interface is the
// interface's for its whole life, up to and including the frame it is lifted in: the battlefield
// asks IsPointerConsumed and leaves it alone, so a tap taken by a button or a panel never
// becomes a tap on the map, even when the finger slides off onto the map before lifting.
//
// Fingers are pointers by their touch ids; the mouse's left button is pointer MousePointerId,
// read only in frames without touches (a window that reports the mouse as a finger too is not
// counted twice).
class UiEventSystem : public Component {
public:
    static constexpr int MousePointerId = -1;
    // A press becomes a drag once it has moved this share of the screen height.
    static constexpr float DragThresholdShare = 0.015f;

    // The engine's event system, made in its persistent scene on first use.
    static UiEventSystem& Instance(Engine& engine);

    // Reads the frame's pointers and sends their events; later calls in the same frame do nothing.
    void ProcessFrame();

    bool IsPointerConsumed(int pointerId);
    // Some pointer of this frame is the interface's.
    bool IsAnyPointerConsumed();

    // The topmost element that takes a pointer at this screen point, if any, as laid out now.
    std::optional<UiCanvas::Element> Raycast(Vector2 screenPoint);
    bool IsPointerOverUi(Vector2 screenPoint) { return Raycast(screenPoint).has_value(); }

    // How a pointer finds its element, on canvases already laid out and given in drawing order,
    // for whoever judges taps without sending them (the inspector, bots).

    // The topmost element that takes a pointer at the point: a pointer there goes no further.
    static std::optional<UiCanvas::Element> HitTest(const std::vector<UiCanvas*>& canvases, Vector2 screenPoint);
    // Whether the element stops a pointer over it: nothing under it sees that pointer.
    static bool CatchesPointer(const UiCanvas::Element& element);
    // Whether a pointer stopped at the element reaches a handler that acts on it.
    static bool ReachesActiveHandler(const UiCanvas::Element& element);
    // The handler a tap at the point would act on, if any.
    static UiPointerHandler* InteractableHandlerAt(const std::vector<UiCanvas*>& canvases, Vector2 screenPoint);

    // A tap made by code (a bot, a replay) reaches the element at this screen point now, between
    // frames: a recorder of the game keeps it.
    Event<Vector2> CodeTapped;

protected:
    void OnCreate() override;
    void OnUpdate() override { ProcessFrame(); }

private:
    struct TrackedPointer {
        int Id = 0;
        // Null when the press did not land on an interactable handler, or the handler went away.
        UiPointerHandler* Target = nullptr;
        Vector2 PressPosition;
        Vector2 LastPosition;
        MouseButton Button = MouseButton::Left;
        bool Consumed = false;
        bool Dragging = false;
        bool Lifted = false;
    };

    void RefreshLayouts();
    // Whether a handler is still on screen and interactable (it may have been hidden or destroyed).
    bool IsLive(const UiPointerHandler* handler) const;
    TrackedPointer* Find(int id);

    void Press(int id, Vector2 position, MouseButton button);
    void Move(int id, Vector2 position);
    void Lift(int id, Vector2 position, bool cancelled);

    std::vector<UiCanvas*> _canvases;
    std::vector<TrackedPointer> _pointers;
    long long _processedFrame = -1;
};

} // namespace gridhold::engine
