#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace gridhold {

class SoundManager;

// Base of the game's scene components. It caches its node, its scene object and the sound manager
// when it is created and then hands over to InitOnCreate, which subclasses override for their own
// creation work.
class BaseBehaviour : public engine::Component {
public:
    // Valid from creation on.
    engine::Node& CachedNode() const { return *_cachedNode; }
    engine::SceneObject& CachedSceneObject() const { return *_cachedSceneObject; }

    // Runs the action after `delay` seconds of game time, so a pause holds it. The wait belongs
    // to this component's scene object and ends with it (deactivation or destruction).
    void DoWithDelay(float delay, std::function<void()> action);

protected:
    virtual void InitOnCreate() {}

    SoundManager* _soundManager = nullptr;

private:
    void OnCreate() final;

    engine::Node* _cachedNode = nullptr;
    engine::SceneObject* _cachedSceneObject = nullptr;
};

} // namespace gridhold
