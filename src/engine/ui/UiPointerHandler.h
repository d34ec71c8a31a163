#pragma once

#include "engine/core/Vector.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {

// An interface element that answers pointers. The event system sends a pointer's events to the
// handler of the element it went down on (the element hit, or its nearest parent with a
// handler), and only while the handler is interactable and its groups let it be.
//
// A press sends OnPointerDown; moving further than a small threshold starts a drag (OnBeginDrag,
// then OnDrag with each move); lifting sends OnPointerUp, then OnPointerClick when the pointer is
// lifted over the same handler, then OnEndDrag if it was dragging.
class UiPointerHandler : public Component {
public:
    virtual bool IsInteractable() const { return true; }
    // How the interface inspector names this kind of element.
    virtual const char* InspectorKind() const { return "Pointer"; }

    virtual void OnPointerDown(const PointerEventData& /*pointer*/) {}
    virtual void OnPointerUp(const PointerEventData& /*pointer*/) {}
    virtual void OnPointerClick(const PointerEventData& /*pointer*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*pointer*/) {}
    // `delta` is the move since the last drag event, in screen pixels.
    virtual void OnDrag(const PointerEventData& /*pointer*/, Vector2 /*delta*/) {}
    virtual void OnEndDrag(const PointerEventData& /*pointer*/) {}
};

} // namespace gridhold::engine
