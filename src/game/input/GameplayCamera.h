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
// out, centred on the level's start marker when there is one.
class GameplayCamera : public engine::Component {
public:
    // Sizes are half the visible height in world units. With automaticMaxSize false the maximum
    // is also reduced so that the view never shows more than the map.
    GameplayCamera(float minSize, float maxSize, bool automaticMaxSize = true);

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
    void OnDestroy() override;

private:
    void Pan(engine::Vector2 delta);
    void Zoom(float zoomDelta);
    // Pulls the view back inside the map; a view wider (taller) than the map lines up with its
    // right (bottom) edge.
    void ResolveCameraPosition();
    void MoveTo(engine::Vector2 position);


    float _left = 0.0f;
    float _right = 0.0f;
    float _top = 0.0f;
    float _bottom = 0.0f;
    float _minSize;
    bool _automaticMaxSize;
    float _maxSize;
    float _aspect = 1.0f;
    engine::Camera* _camera = nullptr;
    engine::SubscriptionSet _inputSubscriptions;
};

} // namespace gridhold
