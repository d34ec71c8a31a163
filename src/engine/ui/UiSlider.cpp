/*
 * Presses and drags both go through MoveTo, which stores the value, redraws the fill and raises
 * ValueChanged; SetValue stores and redraws only.
 */
#include "engine/ui/UiSlider.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace gridhold::engine {

void UiSlider::SetValue(float value)
{
    _value = std::clamp(value, 0.0f, 1.0f);
    ShowValue();
}

void UiSlider::SetFill(RectTransform* fill)
{
    _fill = fill;
    ShowValue();
}

void UiSlider::OnPointerDown(const PointerEventData& pointer)
{
    MoveTo(pointer.Position);
}

void UiSlider::OnDrag(const PointerEventData& pointer, Vector2 /*delta*/)
{
    MoveTo(pointer.Position);
}

void UiSlider::MoveTo(Vector2 screenPoint)
{
    const Rect& rect = GetSceneObject().GetComponent<RectTransform>()->GetScreenRect();
    if (rect.width <= 0.0f) {
        return;
    }
    // On a slider starting at x 100 and 200 pixels wide, a pointer at 150 gives 0.25.
    const float value = std::clamp((screenPoint.x - rect.x) / rect.width, 0.0f, 1.0f);
    // Dragging on past an end keeps the clamped value, so listeners hear nothing.
    if (value == _value) {
        return;
    }
    _value = value;
    ShowValue();
    ValueChanged.Raise(_value);
}

void UiSlider::ShowValue()
{
    if (_fill != nullptr) {
        _fill->SetAnchors({0.0f, 0.0f}, {_value, 1.0f});
        // Zero offsets put the fill's edges right on its anchors, so its width is exactly the
        // value's share.
        _fill->SetOffsetMin({0.0f, 0.0f});
        _fill->SetOffsetMax({0.0f, 0.0f});
    }
}

} // namespace gridhold::engine
