#pragma once

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {
class Camera;
}

namespace gridhold {

class InputHandler;

// The battlefield's camera: pans with drags, zooms with pinches, and always keeps the view inside
// the map's rectangle and its size between the level's minimum and maximum. It opens fully zoomed
// out, centred on the level's start marker when there is one, and with the level's base in view.
class GameplayCamera : public engine::Component {
public:
    // The screen shape the levels' camera sizes are chosen for (the interface's reference canvas).
    static constexpr float ReferenceAspect = 16.0f / 9.0f;

    // Sizes are half the visible height in world units. With automaticMaxSize the maximum is
    // used as given. Without it the maximum is fitted to the screen: never a view larger than the
    // map (no empty band on wide phones), and on screens narrower than the reference as much
    // more height as keeps the reference's width in view, within the map (so a tablet is not
    // cut down to a keyhole). The levels give their sizes for the reference, so fitting is the
    // default.
    GameplayCamera(float minSize, float maxSize, bool automaticMaxSize = false);

    void SetInputHandler(InputHandler& inputHandler);
    // Once, at level start, with the map's borders.
    void Init(const engine::Rect& rect);

    engine::Camera* GetTargetCamera() const { return _camera; }
    engine::Vector2 GetVector2Position() const;
    // Uniform scale of the current size relative to the fully zoomed-out one.
    engine::Vector3 GetCurrentScale() const;
    float GetMinSize() const { return _minSize; }
    float GetMaxSize() const { return _maxSize; }

    void SetCameraPosition(engine::Vector2 position);
    // Moves at most `delta` world units towards the target in a straight line (a tutorial calls
    // it every frame to glide the view).
    void SetCameraPositionAnimated(engine::Vector2 target, float delta);

protected:
    // A window that changes shape (a resize, a rotated tablet) gets its sizes fitted again.
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void FitSizes();
    void Pan(engine::Vector2 delta);
    void Zoom(float zoomDelta);
    // Pans the least that brings the level's base into the opening view, when it fits there.
    void BringBaseIntoView();
    // Pulls the view back inside the map; a view wider (taller) than the map lines up with its
    // right (bottom) edge.
    void ResolveCameraPosition();
    void MoveTo(engine::Vector2 position);

    engine::Rect _rect;
    float _left = 0.0f;
    float _right = 0.0f;
    float _top = 0.0f;
    float _bottom = 0.0f;
    // As the level gives them; the sizes in use are fitted from them.
    float _configuredMinSize;
    float _configuredMaxSize;
    float _minSize;
    bool _automaticMaxSize;
    float _maxSize;
    float _aspect = 1.0f;
    engine::Camera* _camera = nullptr;
    engine::SubscriptionSet _inputSubscriptions;
};

} // namespace gridhold
