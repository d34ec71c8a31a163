/*
 * Runs once a frame: the keys move the camera first, then a left-button release becomes a map
 * click unless the interface has a claim on it.
 */
#include "game/input/MouseInputHandler.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiEventSystem.h"

namespace gridhold {

void MouseInputHandler::OnPointerUp(const engine::PointerEventData&)
{
    engine::Log::Info("Pointer UP");
}

void MouseInputHandler::OnUpdate()
{
    const engine::Input& input = GetEngine().GetInput();
    ProcessCameraKeys(input);
    if (input.GetMouseButtonUp(engine::MouseButton::Left)) {
        // A release over the interface is dropped, wherever the press began.
        if (IsPointerOnInterface(engine::UiEventSystem::MousePointerId)) {
            _isMenuPressed = false;
        } else if (!_isMenuPressed) {
            if (_targetCamera != nullptr) {
                engine::Log::Info("Process mouse click");
                ProcessClick(_targetCamera->ScreenToWorldPoint(input.GetMousePosition()));
            }
        } else {
            // The press belonged to the interface but ended over the map. This release only clears
            // the flag, so the next one can count as a click.
            _isMenuPressed = false;
        }
    }
}

} // namespace gridhold
