#pragma once

#include "engine/scene/Routine.h"

#include <cstddef>
#include <cstdint>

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
// The scene walks only the enabled components of each phase. The default update hooks tell it
// that a component has no such hook, so it stops calling them: an override never calls them.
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
    bool IsActiveAndEnabled() const { return _enabledNotified; }

    // Starts a routine owned by this component's scene object (it ends when the object is
    // deactivated or destroyed).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() { _absentHooks |= PhaseBit(Phase::FixedUpdate); }
    virtual void OnUpdate() { _absentHooks |= PhaseBit(Phase::Update); }
    virtual void OnLateUpdate() { _absentHooks |= PhaseBit(Phase::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The kinds a frame is drawn from (renderers, canvases) answer true: the scene keeps its
    // enabled ones on a list of their own, so drawing a frame never walks every component.
    virtual bool IsDrawnKind() const { return false; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class PhaseList;

    enum class Phase : std::uint8_t { FixedUpdate, Update, LateUpdate };
    static constexpr int PhaseCount = 3;
    static constexpr std::uint8_t PhaseBit(Phase phase) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(phase)); }
    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);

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
    // Phases whose default hook has run, and phase lists of the scene the component is on.
    std::uint8_t _absentHooks = 0;
    std::uint8_t _listedPhases = 0;
    // Place on the scene's list of enabled drawn kinds.
    std::size_t _drawnSlot = NotListed;
};

} // namespace gridhold::engine
