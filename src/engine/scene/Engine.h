#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gridhold::engine {

class AudioDevice;
class PreferenceStore;
class SilentAudioDevice;
class World;

// The running game: time, scenes, routines and the per-frame services, advanced one frame at a
// time by a platform (the desktop window, or the headless platform in tests and the simulator).
//
// One frame, in order: input is read; pending starts; the fixed steps the frame owes (each calls
// OnFixedUpdate on every active component); OnUpdate; routines waiting on time, frames or
// conditions; frame services (tweens and the like); OnLateUpdate; scene loading; routines waiting
// for the end of the frame; destruction of the objects destroyed during the frame.
class Engine {
public:
    using FrameService = std::function<void(Engine&)>;

    explicit Engine(std::uint64_t seed = 0);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    SceneManager& GetScenes() { return _scenes; }
    RoutineScheduler& GetRoutines() { return _routines; }
    Random& GetRandom() { return _random; }
    // The frame's input, read from the platform's input source at the start of every frame.
    Input& GetInput() { return _input; }
    const Input& GetInput() const { return _input; }
    // The platform's audio device; a silent one until the platform sets its own. Set it before
    // any scene is built; it must outlive the engine.
    AudioDevice& GetAudio() { return *_audio; }
    // nullptr goes back to the silent device.
    void SetAudioDevice(AudioDevice* device);
    // The player's preferences, kept for the run: the store the platform set, else one in memory.
    PreferenceStore& GetPreferences();
    // Replaces the store (the window and the simulator open the one in the data folder).
    void SetPreferences(std::unique_ptr<PreferenceStore> preferences);
    // Updated as the first frame service.
    TweenManager& GetTweens() { return _tweens; }

    // The game's world of this engine, or null. Set it before building the scenes that use it; it
    // must outlive them.
    World* GetWorld() const { return _world; }
    void SetWorld(World* world) { _world = world; }

    // Runs after the frame's updates and routines, before late updates (tween managers, timers).
    void AddFrameService(FrameService service) { _frameServices.push_back(std::move(service)); }

    void Tick(double unscaledSeconds);

    // Finds the first active component of a type in any loaded scene.
    template <typename T>
    T* FindComponent()
    {
        T* found = nullptr;
        _scenes.ForEachScene([&found](Scene& scene) {
            if (found == nullptr) {
                found = scene.template FindComponent<T>();
            }
        });
        return found;
    }

private:
    Time _time;
    // Before the scenes, so that components can still cancel their tweens while they are destroyed.
    TweenManager _tweens;
    Random _random;
    Input _input;
    // Declared before the scenes: audio sources give their voices back when the scenes go.
    std::unique_ptr<SilentAudioDevice> _silentAudio;
    AudioDevice* _audio;
    // Before the scenes too: services may still write preferences while they are destroyed.
    std::unique_ptr<PreferenceStore> _preferences;
    RoutineScheduler _routines;
    SceneManager _scenes;
    std::vector<FrameService> _frameServices;
    World* _world = nullptr;
};

} // namespace gridhold::engine
