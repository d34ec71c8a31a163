#pragma once

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "game/shell/SoundSettings.h"
#include "game/shell/SoundType.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {
class AudioClip;
class AudioSource;
class Scene;
} // namespace gridhold::engine

namespace gridhold {

// Plays every sound of the game: one-shot effects and interface sounds, effects that must not
// overlap, and music that follows the scene with a fade between tracks. The two user volumes live
// in the preferences. One manager lives for the whole run.
class SoundManager : public engine::Component {
public:
    static constexpr const char* SfxVolumeKey = "SfxVolume";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr float DefaultVolume = 0.8f;
    // Volume change per second of game time while music fades: the full range takes 0.5 s.
    static constexpr float FadeSpeed = 2.0f;

    // The manager of this engine; one is made on a new "SoundManager" object when there is none.
    static SoundManager& Instance(engine::Engine& engine);

    explicit SoundManager(SoundSettings settings = {});

    // User volumes in 0..1, read from the preferences each time. Other values are ignored.
    float GetSfxVolume() const;
    void SetSfxVolume(float volume);
    float GetMusicVolume() const;
    void SetMusicVolume(float volume);
    void ChangeVolume(SoundType soundType, float value);

    // Once, overlapping other one-shots; nothing without a clip.
    void PlaySFX(const engine::AudioClip* clip);
    void PlayGUISound(const engine::AudioClip* clip);
    void PlayButtonClick();
    // Dropped while the previous consistent effect still plays.
    void PlaySFXConsistently(const engine::AudioClip* clip);
    // Pitch of the consistent effects (they speed up with the game).
    void SetGameplaySFXScale(float scale);

    // Fades to this track; without a clip the music stops.
    void PlayMusic(const engine::AudioClip* music);
    const engine::AudioClip* GetCurrentMusic() const;

    // An extra source for a caller that needs its own voice (a looping engine sound, say).
    engine::AudioSource& CreateCustomSource(const std::string& id);
    void RemoveCustomSource(const std::string& id);

    engine::AudioSource& GetGuiSource() const { return *_guiSfxSource; }
    engine::AudioSource& GetConsistentSource() const { return *_consistentSfxSource; }
    engine::AudioSource& GetMusicSource() const { return *_musicSource; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using ClipList = std::vector<const engine::AudioClip*>;

    // Once, from Instance or the creation hook, whichever comes first.
    void SetUp();
    void UpdateSoundSettings();
    float EffectsLevel() const;
    float MusicLevel() const;
    void OnSceneLoaded(const engine::Scene& scene);
    void PlayMusicFrom(const ClipList& clips);
    engine::Routine ChangeMusic(const engine::AudioClip* music);
    void StepMusicVolumeTowards(float target);
    ClipList LoadClips(const std::vector<std::string>& names) const;


    SoundSettings _settings;
    engine::AudioSource* _guiSfxSource = nullptr;
    engine::AudioSource* _consistentSfxSource = nullptr;
    engine::AudioSource* _musicSource = nullptr;
    const engine::AudioClip* _buttonClickSound = nullptr;
    ClipList _menuMusicList;
    ClipList _allianceLevelsMusicList;
    ClipList _empireLevelsMusicList;
    std::map<std::string, engine::AudioSource*, std::less<>> _customSources;
    engine::RoutineId _musicChange = 0;
    // Music choices draw from their own stream, so that they never shift the battle's random
    // sequence.
    engine::Random _random;
    engine::Subscription _sceneLoaded;
    bool _isSetUp = false;
};

} // namespace gridhold
