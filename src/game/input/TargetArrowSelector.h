#pragma once

#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"
#include "game/input/BaseSelector.h"

namespace gridhold::engine {
class Node;
}

namespace gridhold {

class ITarget;

// The bouncing arrow over the target every tower is told to attack. It hides itself when its
// target leaves play (dies, is despawned or destroyed), so no one has to tell it.
class TargetArrowSelector : public BaseSelector {
public:
    static constexpr float DeltaY = 0.1f;
    static constexpr float AnimationTime = 0.25f;

    explicit TargetArrowSelector(engine::Node& internalSelector) : _internalSelector(&internalSelector) {}

    void Hide();
    bool HasTarget() const { return _target != nullptr; }

protected:
    void ShowOver(ITarget& target);
    ITarget* Target() const { return _target; }

    void InitInternal() override;
    void OnDestroy() override;

private:
    engine::Node* _internalSelector;
    float _deltaY = DeltaY;
    float _animationTime = AnimationTime;
    engine::TweenHandle _tween;
    ITarget* _target = nullptr;
    engine::Subscription _targetDisabled;
};

} // namespace gridhold
