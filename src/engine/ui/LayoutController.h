#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {

class RectTransform;
class TextMeasurer;
struct ScreenMetrics;

// What a layout pass knows about the parent of the element it is laying out.
struct LayoutContext {
    const ScreenMetrics& Screen;
    const TextMeasurer& Measurer;
    // The parent's size in canvas units and its rectangle on the screen.
    Vector2 ParentSize;
    Rect ParentScreenRect;
};

// A component that drives rectangles during the canvas's layout pass: its own, before its place
// is computed (fitting to the content or to the safe area), and its children's, before they are
// laid out (rows and columns).
class LayoutController : public Component {
public:
    virtual void FitSelf(RectTransform& /*self*/, const LayoutContext& /*context*/) {}
    virtual void ArrangeChildren(RectTransform& /*self*/, const LayoutContext& /*context*/) {}
};

} // namespace gridhold::engine
