#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gridhold::engine {

class Time;

// The audio device of headless runs: nothing is heard, but every clip exists, sources keep their
// volume and pitch, a clip "plays" for its length in real time, and what would have been heard
// is recorded for tests.
class SilentAudioDevice final : public AudioDevice {
public:
    // Clips nobody gave a length to last this long.
    static constexpr float DefaultClipLength = 1.0f;
    // The most recent plays kept; older ones are dropped so that long runs stay small.
    static constexpr std::size_t HistoryLimit = 1024;

    struct PlayRecord {
        AudioSourceId Source = 0;
        const AudioClip* Clip = nullptr;
        bool OneShot = false;
        bool Loop = false;
        // The source's volume when the play began.
        float Volume = 1.0f;
        double RealTime = 0.0;
    };

    explicit SilentAudioDevice(const Time& time);
    ~SilentAudioDevice() override;

    // Gives a clip its length (before or after it is first loaded).
    void SetClipLength(std::string_view name, float seconds);

    const AudioClip* LoadClip(std::string_view name) override;
    AudioSourceId CreateSource() override;
    void DestroySource(AudioSourceId source) override;
    void Play(AudioSourceId source, const AudioClip& clip, bool loop) override;
    void PlayOneShot(AudioSourceId source, const AudioClip& clip) override;
    void Stop(AudioSourceId source) override;
    bool IsPlaying(AudioSourceId source) const override;
    void SetVolume(AudioSourceId source, float volume) override;
    void SetPitch(AudioSourceId source, float pitch) override;

    float GetVolume(AudioSourceId source) const;
    float GetPitch(AudioSourceId source) const;
    // The clip the source plays now, or nullptr.
    const AudioClip* GetPlayingClip(AudioSourceId source) const;
    int GetSourceCount() const { return static_cast<int>(_sources.size()); }

    const std::vector<PlayRecord>& GetPlays() const { return _plays; }
    // Plays of the clip since the start (or the last ClearPlays), including dropped history.
    int CountPlays(std::string_view clipName) const;
    void ClearPlays();

private:
    struct SourceState {
        const AudioClip* Clip = nullptr;
        bool Loop = false;
        double StartTime = 0.0;
        float Volume = 1.0f;
        float Pitch = 1.0f;
    };

    void Record(AudioSourceId source, const AudioClip& clip, bool oneShot, bool loop);
    const SourceState* FindSource(AudioSourceId source) const;
    SourceState* FindSource(AudioSourceId source);

    const Time* _time;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> _clips;
    std::map<std::string, float, std::less<>> _lengths;
    std::map<AudioSourceId, SourceState> _sources;
    AudioSourceId _nextSource = 1;
    std::vector<PlayRecord> _plays;
    std::map<const AudioClip*, int> _playCounts;
};

} // namespace gridhold::engine
