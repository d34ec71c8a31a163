#pragma once

#include "engine/core/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "game/input/BaseSelector.h"

namespace gridhold::engine {
class SceneObject;
}

namespace gridhold {

// The range circle of the selected tower. It grows from nothing to the tower's range in real
// time, so it opens the same way while the game is paused.
class TowerSelector : public BaseSelector {
public:
    static constexpr float AnimationTime = 0.1f;

    // `circleDiameter` is the circle sprite's width in world units at scale 1.
    TowerSelector(engine::SceneObject& radiusIndicator, float circleDiameter)
        : _radiusIndicator(&radiusIndicator), _circleDiameter(circleDiameter)
    {
    }

    void Show(engine::Vector2 point, float range);
    void Hide();

    // The circle's scale for a radius of one world unit.
    float NormalizedScale() const { return _normalizedScale; }

protected:
    void InitInternal() override;
    void OnDestroy() override;

private:
    engine::SceneObject* _radiusIndicator;
    float _circleDiameter;
    float _animationTime = AnimationTime;
    float _normalizedScale = 1.0f;
    engine::TweenHandle _tween;
};

} // namespace gridhold
