/*
 * Counts presses, so that with several pointers down the button stays pressed until the last is
 * released, and passes pointer calls on as events.
 */
#include "engine/ui/UiButton.h"

namespace gridhold::engine {

void UiButton::OnPointerDown(const PointerEventData& pointer)
{
    ++_pressCount;
    Pressed.Raise(pointer);
}

void UiButton::OnPointerUp(const PointerEventData& pointer)
{
    // Disabling may already have cleared the count.
    if (_pressCount > 0) {
        --_pressCount;
    }
    Released.Raise(pointer);
}

void UiButton::OnPointerClick(const PointerEventData&)
{
    Clicked.Raise();
}

} // namespace gridhold::engine
