/*
 * Owns three audio sources, for one-shots, for effects that must not overlap and for music, plus
 * extra sources made by id. Volume setters write the preference and then call UpdateSoundSettings,
 * which reads it back and applies it to each source. Music starts from a scene load or a direct
 * PlayMusic call; both end in the ChangeMusic coroutine, which fades the old track out and the new
 * one in. SetUp has to run before anything else, because the other methods use the sources without
 * checking them.
 */
#include "game/shell/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <random>

namespace gridhold {
namespace {

// NaN fails both comparisons and so counts as no volume.
bool IsVolume(float value)
{
    return value >= 0.0f && value <= 1.0f;
}

// Stops exactly on the target and never passes it: from 0.03 towards 0 with a step of 0.04 the
// result is 0. The fade loops compare volumes for equality and depend on this to end.
float MoveTowards(float current, float target, float maxStep)
{
    return current < target ? std::min(current + maxStep, target) : std::max(current - maxStep, target);
}

} // namespace

SoundManager& SoundManager::Instance(engine::Engine& engine)
{
    engine::Scene& persistent = engine.GetScenes().GetPersistentScene();
    if (SoundManager* existing = persistent.FindComponent<SoundManager>(true)) {
        return *existing;
    }
    auto& created = persistent.CreateObject("SoundManager").AddComponent<SoundManager>();
    // Set up at once: its creation hook may wait while the persistent scene is being built.
    created.SetUp();
    return created;
}

SoundManager::SoundManager(SoundSettings settings) : _settings(std::move(settings)), _random(std::random_device {}()) {}

void SoundManager::OnCreate()
{
    SetUp();
}

void SoundManager::SetUp()
{
    // Both Instance and OnCreate come through here; a second pass would add another three sources
    // and another scene subscription.
    if (_isSetUp) {
        return;
    }
    _isSetUp = true;
    GetEngine().GetScenes().MakePersistent(GetSceneObject());

    _guiSfxSource = &GetSceneObject().AddComponent<engine::AudioSource>();
    _consistentSfxSource = &GetSceneObject().AddComponent<engine::AudioSource>();
    _musicSource = &GetSceneObject().AddComponent<engine::AudioSource>();
    _musicSource->SetLoop(true);

    engine::AudioDevice& device = GetEngine().GetAudio();
    _buttonClickSound = device.LoadClip(_settings.ButtonClickSound);
    _menuMusicList = LoadClips(_settings.MenuMusic);
    _allianceLevelsMusicList = LoadClips(_settings.AllianceLevelsMusic);
    _empireLevelsMusicList = LoadClips(_settings.EmpireLevelsMusic);

    // Sets the music source to its full level as well, so the music can only be silenced after
    // this call.
    UpdateSoundSettings();
    // The first track fades in from silence.
    _musicSource->SetVolume(0.0f);

    // The handler captures this object, so the subscription is kept in a member and released in
    // OnDestroy.
    _sceneLoaded = GetEngine().GetScenes().SceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void SoundManager::OnDestroy()
{
    // The custom sources are children of this object and go with it.
    _customSources.clear();
    _sceneLoaded.Reset();
}

SoundManager::ClipList SoundManager::LoadClips(const std::vector<std::string>& names) const
{
    ClipList clips;
    for (const std::string& name : names) {
        // Names that yield no clip are left out, so the lists hold no null pointers and may turn
        // out empty.
        if (const engine::AudioClip* clip = GetEngine().GetAudio().LoadClip(name)) {
            clips.push_back(clip);
        }
    }
    return clips;
}

float SoundManager::GetSfxVolume() const
{
    return GetEngine().GetPreferences().GetFloat(SfxVolumeKey, DefaultVolume);
}

void SoundManager::SetSfxVolume(float volume)
{
    if (IsVolume(volume)) {
        GetEngine().GetPreferences().SetFloat(SfxVolumeKey, volume);
        UpdateSoundSettings();
    }
}

float SoundManager::GetMusicVolume() const
{
    return GetEngine().GetPreferences().GetFloat(MusicVolumeKey, DefaultVolume);
}

void SoundManager::SetMusicVolume(float volume)
{
    if (IsVolume(volume)) {
        GetEngine().GetPreferences().SetFloat(MusicVolumeKey, volume);
        UpdateSoundSettings();
    }
}

void SoundManager::ChangeVolume(SoundType soundType, float value)
{
    if (soundType == SoundType::Music) {
        SetMusicVolume(value);
    } else {
        SetSfxVolume(value);
    }
}

float SoundManager::EffectsLevel() const
{
    // The user's volume is a share of the configured maximum: 0.8 with a maximum of 0.5 plays at
    // 0.4.
    return GetSfxVolume() * _settings.SfxVolumeMaxValue;
}

float SoundManager::MusicLevel() const
{
    return GetMusicVolume() * _settings.MusicVolumeMaxValue;
}

void SoundManager::UpdateSoundSettings()
{
    const float effects = EffectsLevel();
    _guiSfxSource->SetVolume(effects);
    _consistentSfxSource->SetVolume(effects);
    // Applied at once even in the middle of a fade, which then carries on from this volume.
    _musicSource->SetVolume(MusicLevel());
    for (auto& [id, source] : _customSources) {
        source->SetVolume(effects);
    }
}

void SoundManager::PlaySFX(const engine::AudioClip* clip)
{
    PlayGUISound(clip);
}

void SoundManager::PlayGUISound(const engine::AudioClip* clip)
{
    if (clip != nullptr) {
        _guiSfxSource->PlayOneShot(*clip);
    }
}

void SoundManager::PlayButtonClick()
{
    PlayGUISound(_buttonClickSound);
}

void SoundManager::PlaySFXConsistently(const engine::AudioClip* clip)
{
    // The new effect is neither queued nor does it cut off the one playing.
    if (clip == nullptr || _consistentSfxSource->IsPlaying()) {
        return;
    }
    _consistentSfxSource->SetClip(clip);
    _consistentSfxSource->Play();
}

void SoundManager::SetGameplaySFXScale(float scale)
{
    _consistentSfxSource->SetPitch(scale);
}

void SoundManager::PlayMusic(const engine::AudioClip* music)
{
    // Only one fade may run, or two coroutines would pull the volume in different directions. The
    // next fade picks up from whatever volume this one had reached.
    StopRoutine(_musicChange);
    _musicChange = 0;
    if (music == nullptr) {
        _musicSource->Stop();
        // With the clip cleared, PlayMusicFrom no longer takes the stopped track for the current
        // one and can start music again at the next scene.
        _musicSource->SetClip(nullptr);
        return;
    }
    _musicChange = StartRoutine(ChangeMusic(music));
}

// While the old track is fading out this is still the old one, as the clip is swapped only at
// silence.
const engine::AudioClip* SoundManager::GetCurrentMusic() const
{
    return _musicSource->GetClip();
}

engine::Routine SoundManager::ChangeMusic(const engine::AudioClip* music)
{
    // With nothing playing there is nothing to fade out, and the new track starts from the volume
    // the source already has.
    if (_musicSource->IsPlaying()) {
        // From 0.8 at 2 per second this takes about 0.4 s. The step comes after the wait, so the
        // volume changes at most once a frame.
        while (_musicSource->GetVolume() > 0.0f) {
            co_await engine::NextFrame {};
            StepMusicVolumeTowards(0.0f);
        }
    }
    // Reached at volume 0 after a fade-out, so the switch between tracks is not heard.
    _musicSource->SetClip(music);
    _musicSource->Play();
    // The level is read every frame, so a volume change during the fade is honoured.
    while (_musicSource->GetVolume() != MusicLevel()) {
        co_await engine::NextFrame {};
        StepMusicVolumeTowards(MusicLevel());
    }
}

void SoundManager::StepMusicVolumeTowards(float target)
{
    // Scaled frame time: a fade holds while the game is paused.
    _musicSource->SetVolume(MoveTowards(_musicSource->GetVolume(), target, FadeSpeed * GetTime().DeltaTime()));
}

void SoundManager::OnSceneLoaded(const engine::Scene& scene)
{
    const std::string& name = scene.GetName();
    // The menu list is checked first and needs the exact scene name, while levels are recognised
    // by parts of theirs. A scene that matches neither, such as a level's shared base scene
    // without "Level_" in its name, leaves the music alone.
    if (std::find(_settings.MenuScenes.begin(), _settings.MenuScenes.end(), name) != _settings.MenuScenes.end()) {
        PlayMusicFrom(_menuMusicList);
    } else if (name.find("Level_") != std::string::npos) {
        if (name.find("Alliance") != std::string::npos) {
            PlayMusicFrom(_allianceLevelsMusicList);
        }
        if (name.find("Empire") != std::string::npos) {
            PlayMusicFrom(_empireLevelsMusicList);
        }
    }
}

void SoundManager::PlayMusicFrom(const ClipList& clips)
{
    // A list without any playable track leaves the music as it is.
    if (clips.empty()) {
        return;
    }
    // A track from this list that is already set keeps playing, so going from one level to another
    // of the same side does not restart the music.
    if (std::find(clips.begin(), clips.end(), _musicSource->GetClip()) != clips.end()) {
        return;
    }
    PlayMusic(clips[static_cast<std::size_t>(_random.Range(0, static_cast<int>(clips.size())))]);
}

engine::AudioSource& SoundManager::CreateCustomSource(const std::string& id)
{
    // Asking again with the same id returns the same source, so callers sharing an id share one
    // voice.
    if (const auto found = _customSources.find(id); found != _customSources.end()) {
        return *found->second;
    }
    engine::AudioSource& source = GetSceneObject().CreateChild("AudioSource_" + id).AddComponent<engine::AudioSource>();
    // A new source missed the earlier volume updates, so it gets the current level here; once in
    // the map it follows later changes.
    source.SetVolume(EffectsLevel());
    _customSources.emplace(id, &source);
    return source;
}

void SoundManager::RemoveCustomSource(const std::string& id)
{
    const auto found = _customSources.find(id);
    if (found == _customSources.end()) {
        return;
    }
    // The object is fetched before the erase, which invalidates the iterator. References handed
    // out by CreateCustomSource for this id must not be used after this call.
    engine::SceneObject& object = found->second->GetSceneObject();
    _customSources.erase(found);
    object.SetActive(false);
    object.Destroy();
}

} // namespace gridhold
