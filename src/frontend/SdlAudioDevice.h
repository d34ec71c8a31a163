#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace gridhold::frontend {

// The engine's audio device on SDL_mixer. A WAV or OGG of the clip's name under the audio folder
// wins; otherwise the synthesised sound of that name plays. Every source and one-shot plays on
// a mixer channel of its own; pitch is played by resampling the clip (copies are kept per pitch
// step). Without a sound card Open gives nothing and the engine's silent device stays.
class SdlAudioDevice final : public engine::AudioDevice {
public:
    static constexpr int Channels = 48;
    // Pitches are rounded to this step so that a slowly changing pitch makes few copies.
    static constexpr float PitchStep = 0.05f;

    // nullptr, with the reason in `error`, when no audio device can be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::filesystem::path audioFolder, std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const engine::AudioClip* LoadClip(std::string_view name) override;
    engine::AudioSourceId CreateSource() override;
    void DestroySource(engine::AudioSourceId source) override;
    void Play(engine::AudioSourceId source, const engine::AudioClip& clip, bool loop) override;
    void PlayOneShot(engine::AudioSourceId source, const engine::AudioClip& clip) override;
    void Stop(engine::AudioSourceId source) override;
    bool IsPlaying(engine::AudioSourceId source) const override;
    void SetVolume(engine::AudioSourceId source, float volume) override;
    void SetPitch(engine::AudioSourceId source, float pitch) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct LoadedClip {
        std::unique_ptr<engine::AudioClip> Clip;
        // Interleaved 16-bit samples in the device's format; empty for a file the mixer owns.
        std::vector<std::int16_t> Samples;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> Chunk;
        // Resampled copies by pitch step.
        std::map<int, std::pair<std::vector<std::int16_t>, std::unique_ptr<Mix_Chunk, ChunkDeleter>>> Pitched;
    };
    struct Source {
        float Volume = 1.0f;
        float Pitch = 1.0f;
        // The channel of the source's own clip, or -1.
        int Channel = -1;
        Mix_Chunk* Playing = nullptr;
    };

    SdlAudioDevice(std::filesystem::path audioFolder, int frequency, int outputChannels);
    LoadedClip* Find(const engine::AudioClip& clip);
    Mix_Chunk* ChunkAt(LoadedClip& clip, float pitch);
    // Starts the chunk on a free channel at the source's volume; -1 when every channel is busy.
    int Start(engine::AudioSourceId source, Mix_Chunk& chunk, bool loop);
    bool OwnsChannel(engine::AudioSourceId source, int channel) const;

    std::filesystem::path _audioFolder;
    int _frequency;
    int _outputChannels;
    std::map<std::string, std::unique_ptr<LoadedClip>, std::less<>> _clips;
    std::set<std::string, std::less<>> _missing;
    std::map<engine::AudioSourceId, Source> _sources;
    // Which source started what on each channel, to tell a channel reused by another sound.
    std::vector<std::pair<engine::AudioSourceId, Mix_Chunk*>> _channelOwners;
    engine::AudioSourceId _nextSource = 1;
};

} // namespace gridhold::frontend
