/*
 * Turns registered builder functions into live scenes and owns those scenes until they are freed.
 * Immediate and gradual loads both check the name up front and meet in Activate, which unloads the
 * old scenes for a Single load, runs the builder and raises SceneLoaded. An unloaded scene leaves
 * _scenes at once but waits in _unloading until DestroyPending clears that list. The persistent
 * scene is held apart from _scenes, so a Single load does not reach it.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace gridhold::engine {

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _persistent(std::make_unique<Scene>(engine, PersistentSceneName))
{
}

SceneManager::~SceneManager()
{
    // Newest first, and nothing is freed until the loop ends, so DestroyAll runs on a scene while
    // the older ones still exist.
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it) {
        (*it)->DestroyAll();
    }
    _scenes.clear();
    _persistent->DestroyAll();
}

void SceneManager::RegisterBuilder(std::string name, Builder builder)
{
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasBuilder(std::string_view name) const
{
    return _builders.find(name) != _builders.end();
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    if (!HasBuilder(name)) {
        Log::Error("Scene {0} is not known.", name);
        return nullptr;
    }
    return &Activate(std::string(name), mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    if (!HasBuilder(name)) {
        Log::Error("Scene {0} is not known.", name);
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->_sceneName = std::string(name);
    operation->_mode = mode;
    _loads.push_back(operation);
    return operation;
}

void SceneManager::AdvanceLoads()
{
    // One load at a time, in request order, as a streaming loader would.
    if (_loads.empty()) {
        return;
    }
    // A copy, not a reference: the erase below drops the queue's share while the operation is
    // still in use.
    const std::shared_ptr<SceneLoadOperation> operation = _loads.front();
    if (operation->_framesLoaded < LoadFrames) {
        ++operation->_framesLoaded;
        // With LoadFrames at 3, the first three calls give 0.3, 0.6 and 0.9; the fourth is the
        // earliest that can activate.
        operation->_progress = 0.9f * static_cast<float>(operation->_framesLoaded) / LoadFrames;
        return;
    }
    // A held load stays at the front, so the loads queued behind it wait too.
    if (!operation->_allowActivation) {
        return;
    }
    _loads.erase(_loads.begin());
    Scene& scene = Activate(operation->_sceneName, operation->_mode);
    operation->_progress = 1.0f;
    operation->_done = true;
    operation->Completed.Raise(scene);
}

Scene& SceneManager::Activate(const std::string& name, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single) {
        while (!_scenes.empty()) {
            UnloadScene(*_scenes.back());
        }
    }
    _scenes.push_back(std::make_unique<Scene>(_engine, name));
    Scene& scene = *_scenes.back();
    if (mode == LoadSceneMode::Single || _active == nullptr) {
        _active = &scene;
    }
    {
        Scene::ConstructionScope scope(scene);
        // The lookup needs no check: both load paths tested the name, and builders are replaced
        // but never removed.
        _builders.find(name)->second(scene);
    }
    SceneLoaded.Raise(scene, mode);
    return scene;
}

void SceneManager::UnloadScene(Scene& scene)
{
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&scene](const auto& loaded) { return loaded.get() == &scene; });
    if (it == _scenes.end()) {
        return;
    }
    // Taken off the list, with _active repointed, before DestroyAll and the event run, so that
    // code they call no longer finds this scene by name.
    std::unique_ptr<Scene> unloaded = std::move(*it);
    _scenes.erase(it);
    if (_active == unloaded.get()) {
        _active = _scenes.empty() ? nullptr : _scenes.back().get();
    }
    unloaded->DestroyAll();
    SceneUnloaded.Raise(*unloaded);
    // Freed at the end of the frame: the caller may still be running inside that scene.
    _unloading.push_back(std::move(unloaded));
}

Scene* SceneManager::GetSceneByName(std::string_view name) const
{
    for (const auto& scene : _scenes) {
        if (scene->GetName() == name) {
            return scene.get();
        }
    }
    return name == PersistentSceneName ? _persistent.get() : nullptr;
}

void SceneManager::GetLoadedScenes(std::vector<Scene*>& scenes) const
{
    // Appends to the caller's vector without clearing it.
    scenes.push_back(_persistent.get());
    for (const auto& scene : _scenes) {
        scenes.push_back(scene.get());
    }
}

void SceneManager::MakePersistent(SceneObject& object)
{
    // Only a root can move; a child belongs to its parent.
    if (object.GetParent() != nullptr || &object.GetScene() == _persistent.get()) {
        return;
    }
    std::unique_ptr<SceneObject> released = object.GetScene().ReleaseRoot(object);
    if (!released) {
        return;
    }
    released->MoveToScene(*_persistent);
    _persistent->AdoptRoot(std::move(released));
}

void SceneManager::DestroyPending()
{
    ForEachScene([](Scene& scene) { scene.DestroyPending(); });
    _unloading.clear();
}

} // namespace gridhold::engine
