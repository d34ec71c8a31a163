#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {

class Engine;
class Scene;
class SceneObject;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load. Progress climbs to 0.9 while the scene "streams in",
// stays there while activation is held, and reaches 1 when the scene is live.
class SceneLoadOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowActivation() const { return _allowActivation; }
    void SetAllowActivation(bool allow) { _allowActivation = allow; }
    const std::string& SceneName() const { return _sceneName; }

    Event<Scene&> Completed;

private:
    friend class SceneManager;
    std::string _sceneName;
    LoadSceneMode _mode = LoadSceneMode::Single;
    float _progress = 0.0f;
    int _framesLoaded = 0;
    bool _allowActivation = true;
    bool _done = false;
};

// Named scene builders and the set of loaded scenes. A persistent scene holds the objects that
// live for the whole run (services); it is never unloaded.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* PersistentSceneName = "Persistent";
    // Frames an asynchronous load takes before it can activate.
    static constexpr int LoadFrames = 3;

    explicit SceneManager(Engine& engine);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void RegisterBuilder(std::string name, Builder builder);
    bool HasBuilder(std::string_view name) const;

    // Loads at once; returns the new scene or nullptr for an unknown name.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over several frames; nullptr for an unknown name.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(Scene& scene);

    Scene& GetPersistentScene() { return *_persistent; }
    Scene* GetActiveScene() const { return _active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    Scene* GetSceneByName(std::string_view name) const;
    // Loaded scenes in load order, the persistent scene first.
    void GetLoadedScenes(std::vector<Scene*>& scenes) const;
    // Moves a root object into the persistent scene so it survives scene changes.
    void MakePersistent(SceneObject& object);

    Event<Scene&, LoadSceneMode> SceneLoaded;
    Event<Scene&> SceneUnloaded;

    // Frame loop entry point: advances pending loads.
    void AdvanceLoads();
    // Frame loop helper: runs `phase` on every loaded scene.
    template <typename Phase>
    void ForEachScene(Phase phase)
    {
        phase(*_persistent);
        const std::size_t count = _scenes.size();
        for (std::size_t i = 0; i < count && i < _scenes.size(); ++i) {
            phase(*_scenes[i]);
        }
    }
    void DestroyPending();

private:
    Scene& Activate(const std::string& name, LoadSceneMode mode);

    Engine& _engine;
    std::map<std::string, Builder, std::less<>> _builders;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<Scene>> _unloading;
    std::vector<std::shared_ptr<SceneLoadOperation>> _loads;
    Scene* _active = nullptr;
};

} // namespace gridhold::engine
