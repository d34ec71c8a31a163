#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiPointerHandler.h"

namespace gridhold::engine {

class RectTransform;

// A horizontal 0..1 slider: pressing or dragging anywhere on it sets the value from the pointer's
// place along its width. Its fill (an element stretched from the left) shows the value.
class UiSlider : public UiPointerHandler {
public:
    // Raised when the player moves the slider (not when the code sets it).
    Event<float> ValueChanged;

    const char* InspectorKind() const override { return "Slider"; }
    float GetValue() const { return _value; }
    // Kept in 0..1; raises nothing.
    void SetValue(float value);
    // The element that shows the value by its width.
    void SetFill(RectTransform* fill);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer, Vector2 delta) override;

private:
    void MoveTo(Vector2 screenPoint);
    void ShowValue();

    RectTransform* _fill = nullptr;
    float _value = 0.0f;
};

} // namespace gridhold::engine
