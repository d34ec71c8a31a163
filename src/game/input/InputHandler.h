#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {
class Camera;
class Input;
}

namespace gridhold {

// Turns raw pointer input into the three things the battlefield understands: a tap at a world
// point, a pan by a world offset and a zoom step. Presses on interface buttons below the handler's
// object are tracked so that they never turn into taps.
class InputHandler : public engine::Component {
public:
    // World units per frame while a camera key is held.
    static constexpr float KeyPanStep = 0.03f;
    static constexpr float KeyZoomStep = 0.01f;

    // A tap at a world point.
    engine::Event<engine::Vector2> OnClick;
    // Pan the view by a world-space offset.
    engine::Event<engine::Vector2> OnDrag;
    // Change the view's size by a world-space amount (negative zooms in).
    engine::Event<float> OnZoom;

    // Listens to the presses of every interface button below this object, inactive ones included.
    void Init();

    // Switch the per-frame processing on and off.
    virtual void Enable();
    virtual void Disable();

    // The next tap is swallowed (the touch that closed a menu is not a tap on the map).
    void LockTemporary() { _locked = true; }
    void SetCamera(engine::Camera* camera) { _targetCamera = camera; }
    engine::Camera* GetTargetCamera() const { return _targetCamera; }
    void SetDrag(bool enabled) { _dragEnabled = enabled; }
    void SetZoom(bool enabled) { _zoomEnabled = enabled; }

    // A HUD button is being pressed.
    bool IsMenuPressed() const { return _isMenuPressed; }

    virtual void OnPointerDown(const engine::PointerEventData& pointer);
    virtual void OnPointerUp(const engine::PointerEventData& pointer);

protected:
    // Only the touch and mouse variants exist on their own.
    InputHandler() = default;

    void OnCreate() override;

    void ProcessClick(engine::Vector2 point);
    void ProcessDrag(engine::Vector2 delta);
    void ProcessZoom(float value);
    // A pointer of this frame went down on the interface (a button, a panel): it is never the
    // battlefield's. Headless runs without any interface have none.
    bool IsPointerOnInterface(int pointerId) const;
    bool IsAnyPointerOnInterface() const;
    // The desktop's camera keys: W, A, S and D pan, E zooms in and Q out, while held.
    void ProcessCameraKeys(const engine::Input& input);

    bool _isMenuPressed = false;
    engine::Camera* _targetCamera = nullptr;
    bool _locked = false;
    bool _dragEnabled = true;
    bool _zoomEnabled = true;

private:
    engine::SubscriptionSet _buttonSubscriptions;
};

} // namespace gridhold
