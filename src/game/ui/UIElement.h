#pragma once

#include "engine/scene/Component.h"

namespace gridhold::engine {
class RectTransform;
class UiButton;
}

namespace gridhold {

// The base of the menus' widgets: the element's own rectangle and the scale of the canvas it is
// drawn on (screen pixels per canvas unit), for widgets that turn screen distances into their own.
class UIElement : public engine::Component {
public:
    engine::RectTransform& Rectangle() const;
    // 1 outside a canvas.
    float CanvasScale() const;
    // The button component that reports the element's taps, added when the object has none.
    engine::UiButton& Button() const;

protected:
    static constexpr const char* RefusedSound = "ui_error";
    // The sound of a tap the element refuses (a locked choice, a toggle that cannot be chosen).
    void PlayRefusedSound() const;
};

} // namespace gridhold
