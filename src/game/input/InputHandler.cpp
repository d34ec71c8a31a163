#include "game/input/InputHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/input/PointerPressNotifier.h"

#include <vector>

namespace gridhold {

void InputHandler::OnCreate()
{
    _isMenuPressed = false;
    _dragEnabled = true;
    _zoomEnabled = true;
}

void InputHandler::Init()
{
    _buttonSubscriptions.Clear();
    std::vector<PointerPressNotifier*> buttons;
    GetSceneObject().GetComponentsInChildren(buttons, true);
    for (PointerPressNotifier* button : buttons) {
        _buttonSubscriptions += button->OnPressStart.Subscribe([this](const engine::PointerEventData& pointer) { OnPointerDown(pointer); });
        _buttonSubscriptions += button->OnPressFinished.Subscribe([this](const engine::PointerEventData& pointer) { OnPointerUp(pointer); });
    }
}

void InputHandler::Enable()
{
    SetEnabled(true);
}

void InputHandler::Disable()
{
    SetEnabled(false);
}

void InputHandler::OnPointerDown(const engine::PointerEventData&)
{
    engine::Log::Info("Pointer DOWN");
    _isMenuPressed = true;
}

void InputHandler::OnPointerUp(const engine::PointerEventData&)
{
    engine::Log::Info("Pointer UP");
    _isMenuPressed = false;
}

void InputHandler::ProcessClick(engine::Vector2 point)
{
    if (_locked) {
        _locked = false;
        return;
    }
    OnClick.Raise(point);
}

void InputHandler::ProcessDrag(engine::Vector2 delta)
{
    if (_dragEnabled) {
        OnDrag.Raise(delta);
    }
}

void InputHandler::ProcessZoom(float value)
{
    if (_zoomEnabled) {
        OnZoom.Raise(value);
    }
}

} // namespace gridhold
