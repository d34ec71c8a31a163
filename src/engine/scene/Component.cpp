/*
 * Forwards lookups and routines to the owning scene object, and turns state changes into paired
 * enable and disable hooks. RefreshEnabledState compares the wanted state with the last one
 * notified, and lists or unlists the component with its scene. The first enabling also queues the
 * start.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace gridhold::engine {

Node& Component::GetNode() const
{
    return _object->GetNode();
}

Scene& Component::GetScene() const
{
    return _object->GetScene();
}

Engine& Component::GetEngine() const
{
    return _object->GetEngine();
}

Time& Component::GetTime() const
{
    return GetEngine().GetTime();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    RefreshEnabledState();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabledNotified;
}

RoutineId Component::StartRoutine(Routine routine)
{
    return _object->StartRoutine(std::move(routine));
}

void Component::StopRoutine(RoutineId id)
{
    _object->StopRoutine(id);
}

void Component::RefreshEnabledState()
{
    const bool shouldBeEnabled = _created && !_destroyed && _enabled && _object->IsActiveInHierarchy();
    if (shouldBeEnabled == _enabledNotified) {
        return;
    }
    // Recorded before the hooks run, so a hook that toggles the component compares against the new
    // state.
    _enabledNotified = shouldBeEnabled;
    Scene& scene = _object->GetScene();
    if (shouldBeEnabled) {
        scene.List(*this);
        if (!_started && !_startQueued) {
            _startQueued = true;
            scene.QueueStart(*this);
        }
        OnEnable();
    } else {
        scene.Unlist(*this);
        OnDisable();
    }
}

void Component::RunStartIfNeeded()
{
    // Checked again here because the component may have been disabled after it was queued.
    if (!_started && _enabledNotified) {
        _started = true;
        OnStart();
    }
}

} // namespace gridhold::engine
