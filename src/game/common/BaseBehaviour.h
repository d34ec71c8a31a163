#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace gridhold {

class FXManager;
class IUnitsRegistry;
class LevelWorld;
class SoundManager;

// Base of the game's scene components. It caches its node, its scene object, the sound manager and
// the level world of its engine when it is created and then hands over to InitOnCreate, which
// subclasses override for their own creation work.
class BaseBehaviour : public engine::Component {
public:
    // Valid from creation on.
    engine::Node& CachedNode() const { return *_cachedNode; }
    engine::SceneObject& CachedSceneObject() const { return *_cachedSceneObject; }
    // The level this component plays in; null outside a level.
    LevelWorld* World() const { return _world; }
    // The level's effects; null outside a level or before the level starts.
    FXManager* Effects() const;
    // What is in play in the level; nothing outside a level.
    const IUnitsRegistry& Units() const;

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
    LevelWorld* _world = nullptr;
};

} // namespace gridhold
