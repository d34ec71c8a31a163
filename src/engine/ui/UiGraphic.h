#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {

// What an interface element shows (an image or a text) on its object's rectangle: a colour, and
// whether the element catches pointers. Interface graphics are data like the battlefield's
// renderers, but laid out on a canvas instead of the world; the window draws them above the
// battlefield and headless runs never do.
class UiGraphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // A raycast target takes the pointers that land on it, even while it is fully transparent,
    // so an invisible area can still be tapped and keeps taps off the battlefield.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

protected:
    explicit UiGraphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Color _color;
    bool _raycastTarget;
};

} // namespace gridhold::engine
