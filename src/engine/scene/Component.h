#pragma once

#include "engine/scene/Routine.h"

#include <cstddef>

namespace gridhold::engine {

class Engine;
class Node;
class Scene;
class SceneObject;
class Time;

// Behaviour attached to a scene object. The engine calls the hooks:
//   OnCreate     once, when the object (or the template instance it belongs to) is complete;
//   OnEnable     each time the component becomes active and enabled;
//   OnStart      once, before its first fixed step or frame update;
//   OnFixedUpdate every fixed simulation step, OnUpdate and OnLateUpdate every frame;
//   OnDisable    each time it stops being active and enabled;
//   OnDestroy    once, when its object is destroyed (with its scene, or explicitly).
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& GetSceneObject() const { return *_object; }
    Node& GetNode() const;
    Scene& GetScene() const;
    Engine& GetEngine() const;
    Time& GetTime() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component's scene object (it ends when the object is
    // deactivated or destroyed).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    void Attach(SceneObject& object) { _object = &object; }
    // Applies the enabled-in-hierarchy state, calling OnEnable/OnDisable on a change.
    void RefreshEnabledState();
    void RunStartIfNeeded();

    SceneObject* _object = nullptr;
    std::size_t _sceneIndex = 0;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enabledNotified = false;
    bool _destroyed = false;
    // Destruction requested: no further updates, hooks run at the end of the frame.
    bool _destroyPending = false;
};

} // namespace gridhold::engine
