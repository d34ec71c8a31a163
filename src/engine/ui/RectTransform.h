#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace gridhold::engine {

// The place of an interface element, relative to its parent's rectangle. The anchors are two
// points given as shares of the parent (0..1 from its lower-left corner); when they coincide the
// element has a fixed size, when they differ it stretches with the parent. The pivot (shares of
// the element) is the point the anchored position places and the scale shrinks towards. Units
// are those of the reference canvas; the canvas turns them into screen pixels. Interface
// elements ignore their node: their place is all here.
class RectTransform : public Component {
public:
    Vector2 GetAnchorMin() const { return _anchorMin; }
    Vector2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 anchor) { _anchorMin = anchor; }
    void SetAnchorMax(Vector2 anchor) { _anchorMax = anchor; }
    void SetAnchors(Vector2 min, Vector2 max)
    {
        _anchorMin = min;
        _anchorMax = max;
    }
    Vector2 GetPivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    // The pivot's offset from the point between the anchors that the pivot names.
    Vector2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
    // How much larger the element is than the span of its anchors (its size when they coincide).
    Vector2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { _sizeDelta = size; }
    Vector2 GetScale() const { return _scale; }
    void SetScale(Vector2 scale) { _scale = scale; }

    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 GetOffsetMin() const;
    Vector2 GetOffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Anchors at the parent's corners with the given insets: the element fills its parent.
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // A fixed size at one anchor point of the parent, the pivot on that same point.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {});

    // The element's rectangle in its own units, relative to its pivot, from the parent's current
    // size (computed on demand, so it is right even before a layout pass).
    Rect GetRect() const;
    Vector2 GetSize() const { return GetRect().Size(); }

    // Where the last layout pass put the element on the screen (pixels, origin lower-left).
    const Rect& GetScreenRect() const { return _screenRect; }

    // The parent element, or null at the root of a tree.
    RectTransform* GetParentRect() const;
    // A new child object with its own rectangle.
    RectTransform& CreateChild(std::string name);

private:
    friend class UiCanvas;

    Vector2 _anchorMin {0.5f, 0.5f};
    Vector2 _anchorMax {0.5f, 0.5f};
    Vector2 _pivot {0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta {100.0f, 100.0f};
    Vector2 _scale {1.0f, 1.0f};
    Rect _screenRect;
};

} // namespace gridhold::engine
