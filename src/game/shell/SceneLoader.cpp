/*
 * Turns each scene change into a request and carries the requests out one at a time in a single
 * coroutine. The load methods only fill in a request; Enqueue either starts Load or puts the
 * request in the waiting list, which Load empties before it ends. Replace does the actual switch,
 * through the host when one is set and the engine's scene manager otherwise.
 */
#include "game/shell/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/ISceneHost.h"
#include "game/shell/UILoaderController.h"
#include "game/shell/UILoaderTip.h"

#include <utility>

namespace gridhold {

SceneLoader& SceneLoader::Instance(engine::Engine& engine)
{
    if (SceneLoader* loader = Find(engine)) {
        return *loader;
    }
    return engine.GetScenes().GetPersistentScene().CreateObject(ObjectName).AddComponent<SceneLoader>();
}

SceneLoader* SceneLoader::Find(engine::Engine& engine)
{
    return engine.GetScenes().GetPersistentScene().FindComponent<SceneLoader>();
}

void SceneLoader::OnCreate()
{
    _gate = &GetSceneObject().AddComponent<UILoaderController>();
    _gate->Build();
    _tip = &GetSceneObject().AddComponent<UILoaderTip>();
    // The tip is built under the gate's root, so the gate has to be built first.
    _tip->Build(_gate->Root());
}

void SceneLoader::SetTips(SimpleTipsRotation* tips, const engine::Localization* texts)
{
    _tip->SetTips(tips, texts);
}

void SceneLoader::LoadLevels(std::vector<std::string> names)
{
    Enqueue({std::move(names), false});
}

void SceneLoader::LoadLevel(const std::string& levelName, bool /*withLevelLoader*/, bool showTip)
{
    Enqueue({{levelName}, showTip});
}

void SceneLoader::LoadGameplayLevel(const std::string& levelName, const std::string& baseGameplay, bool showTip)
{
    Enqueue({{levelName, baseGameplay}, showTip});
}

void SceneLoader::Enqueue(Request request)
{
    if (request.Scenes.empty()) {
        engine::Log::Error("No scene to load!");
        return;
    }
    if (_inProgress) {
        _waiting.push_back(std::move(request));
        return;
    }
    // Set before the routine starts, so that a request made from inside it is queued and does not
    // start a second Load.
    _inProgress = true;
    StartRoutine(Load(std::move(request)));
}

engine::Routine SceneLoader::Load(Request request)
{
    while (true) {
        _progress = 0.0f;
        if (request.ShowTip) {
            _tip->ShowTip();
        }
        co_await _gate->ShowGate();
        // Taken before the scenes are replaced, so loading counts towards the tip's time: a 0.4 s
        // load leaves about 1.1 s to wait. The clock is unscaled because a level paused at time
        // scale 0 would hold a scaled one still.
        const double start = GetTime().UnscaledTime();
        Replace(request.Scenes);
        _progress = 1.0f;
        while (request.ShowTip && GetTime().UnscaledTime() - start < TransitionTime) {
            co_await engine::NextFrame {};
        }
        GetTime().SetTimeScale(1.0f);
        _tip->HideTip();
        co_await _gate->HideGate();
        if (_waiting.empty()) {
            break;
        }
        // Oldest request first. InProgress stays set between requests, although the gate opens
        // after each one.
        request = std::move(_waiting.front());
        _waiting.erase(_waiting.begin());
    }
    _inProgress = false;
}

void SceneLoader::Replace(const std::vector<std::string>& names)
{
    if (_host != nullptr) {
        _host->ReplaceScenes(names);
        return;
    }
    engine::SceneManager& scenes = GetEngine().GetScenes();
    // The first name is loaded as Single and clears the way for the rest, which are added in
    // order. A name that fails is logged and the loop goes on.
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (scenes.LoadScene(names[index], index == 0 ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive) == nullptr) {
            engine::Log::Error("No scene named {}!", names[index]);
        }
    }
}

} // namespace gridhold
