/*
 * Gates battlefield input and passes it on as events. Derived handlers feed ProcessClick,
 * ProcessDrag and ProcessZoom, which raise the public events unless a lock or a switch holds them
 * back. Init subscribes to the buttons below this object, whose presses drive the menu flag. The
 * two interface queries ask the event system which pointers it has consumed.
 */
#include "game/input/InputHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiEventSystem.h"
#include "game/input/PointerPressNotifier.h"

#include <array>
#include <vector>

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

// Looked up rather than made: a level without canvases has no event system, and making one
// would add an object to every headless run.
engine::UiEventSystem* FindEventSystem(engine::Engine& engine)
{
    return engine.GetScenes().GetPersistentScene().FindComponent<engine::UiEventSystem>(true);
}

} // namespace

bool InputHandler::IsPointerOnInterface(int pointerId) const
{
    engine::UiEventSystem* events = FindEventSystem(GetEngine());
    // Without an event system no pointer counts as the interface's, so the battlefield may use
    // them all.
    return events != nullptr && events->IsPointerConsumed(pointerId);
}

bool InputHandler::IsAnyPointerOnInterface() const
{
    engine::UiEventSystem* events = FindEventSystem(GetEngine());
    return events != nullptr && events->IsAnyPointerConsumed();
}

void InputHandler::OnCreate()
{
    _isMenuPressed = false;
    _dragEnabled = true;
    _zoomEnabled = true;
}

void InputHandler::Init()
{
    // Cleared first, so that a repeated Init picks up the present buttons without subscribing to
    // the same one twice.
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
        // One tap uses up the lock: after LockTemporary the first tap is dropped and the second
        // raises OnClick. Drags and zooms ignore the lock.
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

void InputHandler::ProcessCameraKeys(const engine::Input& input)
{
    for (const KeyPan& pan : KeyPans) {
        if (input.GetKey(pan.Key)) {
            // Goes through ProcessDrag, so SetDrag(false) silences the keys too. Each held key
            // raises its own drag: A with D cancels out, while D with W moves 0.03 on both axes,
            // about 0.042 diagonally.
            ProcessDrag(pan.Direction * KeyPanStep);
        }
    }
    // E wins when both zoom keys are held.
    if (input.GetKey(engine::Key::E)) {
        ProcessZoom(-KeyZoomStep);
    } else if (input.GetKey(engine::Key::Q)) {
        ProcessZoom(KeyZoomStep);
    }
}

} // namespace gridhold
