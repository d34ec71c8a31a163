/*
 * Runs the frame loop: Tick advances time, then hands control to scenes, routines and services in
 * a fixed order. A null audio device or preference store falls back to a default, the latter
 * created on first use.
 */
#include "engine/scene/Engine.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"

namespace gridhold::engine {

Engine::Engine(std::uint64_t seed)
    : _tweens(_time), _random(seed), _silentAudio(std::make_unique<SilentAudioDevice>(_time)),
      _audio(_silentAudio.get()), _routines(_time), _scenes(*this)
{
    AddFrameService([this](Engine&) { _tweens.Update(); });
}

Engine::~Engine()
{
    // The destructor body runs before any member is destroyed, so routines stop while the scenes
    // still exist.
    _routines.StopAll();
}

void Engine::SetAudioDevice(AudioDevice* device)
{
    _audio = device != nullptr ? device : _silentAudio.get();
}

PreferenceStore& Engine::GetPreferences()
{
    if (!_preferences) {
        _preferences = std::make_unique<PreferenceStore>(std::filesystem::path());
    }
    return *_preferences;
}

void Engine::SetPreferences(std::unique_ptr<PreferenceStore> preferences)
{
    _preferences = std::move(preferences);
}

void Engine::Tick(double unscaledSeconds)
{
    _input.BeginFrame();
    const int fixedSteps = _time.BeginFrame(unscaledSeconds);
    _scenes.ForEachScene([](Scene& scene) { scene.RunStarts(); });
    // May run zero times or several, so OnUpdate cannot count on a fixed step in its own frame.
    for (int step = 0; step < fixedSteps; ++step) {
        _time.BeginFixedStep();
        _scenes.ForEachScene([](Scene& scene) { scene.RunFixedUpdate(); });
        _time.CompleteFixedStep();
    }
    _scenes.ForEachScene([](Scene& scene) { scene.RunUpdate(); });
    _routines.ResumeFrame();
    for (std::size_t i = 0; i < _frameServices.size(); ++i) {
        _frameServices[i](*this);
    }
    // Late updates follow the frame services, so they see this frame's tween results.
    _scenes.ForEachScene([](Scene& scene) { scene.RunLateUpdate(); });
    _scenes.AdvanceLoads();
    _routines.ResumeEndOfFrame();
    _scenes.DestroyPending();
}

} // namespace gridhold::engine
