#include "frontend/DesktopInputHandler.h"

#include "engine/scene/Engine.h"
#include "game/input/MouseInputHandler.h"

#include <array>

namespace gridhold::frontend {
namespace {

// The keys move the view as the game's keyboard handler does.
struct KeyPan {
    engine::Key Key;
    engine::Vector2 Direction;
};

constexpr std::array<KeyPan, 4> KeyPans {{
    {engine::Key::A, {-1.0f, 0.0f}},
    {engine::Key::D, {1.0f, 0.0f}},
    {engine::Key::W, {0.0f, 1.0f}},
    {engine::Key::S, {0.0f, -1.0f}},
}};

} // namespace

void DesktopInputHandler::OnUpdate()
{
    TouchInputHandler::OnUpdate();
    const engine::Input& input = GetEngine().GetInput();
    for (const KeyPan& pan : KeyPans) {
        if (input.GetKey(pan.Key)) {
            ProcessDrag(pan.Direction * MouseInputHandler::KeyPanStep);
        }
    }
    if (input.GetKey(engine::Key::E)) {
        ProcessZoom(-MouseInputHandler::KeyZoomStep);
    } else if (input.GetKey(engine::Key::Q)) {
        ProcessZoom(MouseInputHandler::KeyZoomStep);
    }
    // Turning the wheel away from the player zooms in.
    if (const float wheel = input.GetWheelDelta(); wheel != 0.0f) {
        ProcessZoom(-wheel * WheelZoomStep);
    }
}

} // namespace gridhold::frontend
