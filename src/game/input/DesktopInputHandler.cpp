#include "game/input/DesktopInputHandler.h"

#include "engine/scene/Engine.h"

namespace gridhold {

void DesktopInputHandler::OnUpdate()
{
    TouchInputHandler::OnUpdate();
    const engine::Input& input = GetEngine().GetInput();
    ProcessCameraKeys(input);
    // Turning the wheel away from the player zooms in.
    if (const float wheel = input.GetWheelDelta(); wheel != 0.0f) {
        ProcessZoom(-wheel * WheelZoomStep);
    }
}

} // namespace gridhold
