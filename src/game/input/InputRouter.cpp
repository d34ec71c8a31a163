#include "game/input/InputRouter.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace gridhold {

InputRouter* InputRouter::_instance = nullptr;

InputRouter& InputRouter::Instance(engine::Engine& engine)
{
    if (_instance == nullptr) {
        // Registered at once: its creation hook may wait while the persistent scene is being built.
        _instance = &engine.GetScenes().GetPersistentScene().CreateObject("InputRouter").AddComponent<InputRouter>();
    }
    return *_instance;
}

void InputRouter::OnCreate()
{
    if (_instance != nullptr && _instance != this) {
        GetSceneObject().Destroy();
        return;
    }
    _instance = this;
    GetEngine().GetScenes().MakePersistent(GetSceneObject());
}

void InputRouter::OnDestroy()
{
    if (_instance == this) {
        _instance = nullptr;
    }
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
    if (_whiteList && _whiteList->contains(actionId)) {
        ActionPassed.Raise(actionId);
        return true;
    }
    ActionFailed.Raise(actionId);
    return false;
}

} // namespace gridhold
