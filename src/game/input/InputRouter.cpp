/*
 * Decides whether an action id may go ahead and reports the verdict. Instance finds the router in
 * the persistent scene or creates it there. SetAllowedActions closes the gate to all but its list,
 * Clear empties that list and Reset opens the gate again. TryRoute raises its events only in
 * tutorial mode.
 */
#include "game/input/InputRouter.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace gridhold {

InputRouter& InputRouter::Instance(engine::Engine& engine)
{
    engine::Scene& persistent = engine.GetScenes().GetPersistentScene();
    if (InputRouter* existing = persistent.FindComponent<InputRouter>(true)) {
        return *existing;
    }
    return persistent.CreateObject("InputRouter").AddComponent<InputRouter>();
}

void InputRouter::OnCreate()
{
    // One router an engine: a second one made elsewhere goes away at once.
    engine::Scene& persistent = GetEngine().GetScenes().GetPersistentScene();
    if (InputRouter* existing = persistent.FindComponent<InputRouter>(true); existing != nullptr && existing != this) {
        GetSceneObject().Destroy();
        return;
    }
    GetEngine().GetScenes().MakePersistent(GetSceneObject());
}

void InputRouter::SetAllowedActions(std::optional<ActionSet> whiteList)
{
    if (!whiteList) {
        engine::Log::Error("White list is null.");
    }
    _whiteList = std::move(whiteList);
    _tutorialMode = true;
}

void InputRouter::Clear()
{
    // A missing list refuses everything, as an empty one does.
    _whiteList = ActionSet {};
}

void InputRouter::Reset()
{
    _whiteList = ActionSet {};
    _tutorialMode = false;
}

bool InputRouter::TryRoute(const std::string& actionId)
{
    if (!_tutorialMode) {
        return true;
    }
    // Ids must match in full: with only "Build" listed, "Build" passes and "Build2" is refused.
    // The event is raised before returning, so its listeners are notified before the caller acts
    // on the answer.
    if (_whiteList && _whiteList->contains(actionId)) {
        ActionPassed.Raise(actionId);
        return true;
    }
    ActionFailed.Raise(actionId);
    return false;
}

} // namespace gridhold
