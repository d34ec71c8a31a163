#include "game/input/MouseInputHandler.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

#include <array>

namespace gridhold {
namespace {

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

void MouseInputHandler::OnPointerUp(const engine::PointerEventData&)
{
    engine::Log::Info("Pointer UP");
}

void MouseInputHandler::OnUpdate()
{
    const engine::Input& input = GetEngine().GetInput();
    for (const KeyPan& pan : KeyPans) {
        if (input.GetKey(pan.Key)) {
            ProcessDrag(pan.Direction * KeyPanStep);
        }
    }
    if (input.GetKey(engine::Key::E)) {
        ProcessZoom(-KeyZoomStep);
    } else if (input.GetKey(engine::Key::Q)) {
        ProcessZoom(KeyZoomStep);
    }
    if (input.GetMouseButtonUp(engine::MouseButton::Left)) {
        if (!_isMenuPressed) {
            if (_targetCamera != nullptr) {
                engine::Log::Info("Process mouse click");
                ProcessClick(_targetCamera->ScreenToWorldPoint(input.GetMousePosition()));
            }
        } else {
            _isMenuPressed = false;
        }
    }
}

} // namespace gridhold
