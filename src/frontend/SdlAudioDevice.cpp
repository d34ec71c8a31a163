/*
 * Plays named sounds through SDL_mixer for sources known by number. LoadClip finds or makes the
 * samples for a name and keeps them in _clips until the device goes, since the mixer reads chunks
 * in place while they play. Play and PlayOneShot look the clip up again, take a chunk for the
 * source's pitch from ChunkAt and hand it to Start, which notes source and chunk in
 * _channelOwners. Stop, SetVolume and IsPlaying check that note through OwnsChannel, because the
 * mixer gives a finished channel to the next sound.
 */
#include "frontend/SdlAudioDevice.h"

#include "engine/core/Log.h"
#include "frontend/SoundSynth.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace gridhold::frontend {
namespace {

// Clamps to 0..1 and scales to the mixer's 0..128: 0.5 gives 64, and 1.7 gives 128.
int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Steps through the interleaved input by pitch frames at a time and blends the two nearest frames,
// channel by channel. A pitch of 1.25 turns 1000 frames into 800, and output frame 3 reads
// position 3.75: a quarter of frame 3 and three quarters of frame 4. Pitch must be above zero.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& samples, int channels, float pitch)
{
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const auto outFrames = static_cast<std::size_t>(static_cast<float>(frames) / pitch);
    std::vector<std::int16_t> out(outFrames * static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const float at = static_cast<float>(frame) * pitch;
        // Both indexes stop at the last frame, which has no later neighbour to blend with. With no
        // input frames the subtraction would wrap, but the loop then has no turns.
        const auto before = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t after = std::min(before + 1, frames - 1);
        const float t = at - static_cast<float>(before);
        for (int channel = 0; channel < channels; ++channel) {
            const float a = samples[before * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
            const float b = samples[after * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
            out[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] = static_cast<std::int16_t>(std::lround(std::lerp(a, b, t)));
        }
    }
    return out;
}

} // namespace

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::filesystem::path audioFolder, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The mixer may open the device with another rate or channel count than asked for, so the real
    // values are read back below and used from then on.
    if (Mix_OpenAudio(SoundSynth::SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Samples are handled as std::int16_t throughout, so no other format will do. What was opened
    // is closed again in reverse order.
    if (format != AUDIO_S16SYS) {
        error = "the sound card does not take 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(Channels);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(audioFolder), frequency, channels));
}

SdlAudioDevice::SdlAudioDevice(std::filesystem::path audioFolder, int frequency, int outputChannels)
    : _audioFolder(std::move(audioFolder)), _frequency(frequency), _outputChannels(outputChannels),
      _channelOwners(static_cast<std::size_t>(Channels), {0, nullptr})
{
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Channels stop before their chunks are freed, and the clips are cleared here because the
    // member destructors would free the chunks only after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    _clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A name is settled once. Either it stays in _clips, and later calls return the same pointer, or
// it goes into _missing, and the folder is not searched nor the warning logged again. An
// unreadable file falls through to the next extension and in the end to the synthesised sound.
const engine::AudioClip* SdlAudioDevice::LoadClip(std::string_view name)
{
    if (const auto found = _clips.find(name); found != _clips.end()) {
        return found->second->Clip.get();
    }
    if (_missing.contains(name)) {
        return nullptr;
    }
    auto loaded = std::make_unique<LoadedClip>();
    for (const char* extension : {".wav", ".ogg"}) {
        const std::filesystem::path file = _audioFolder / (std::string(name) + extension);
        std::error_code error;
        // An empty folder would make the path relative to the working directory. With the error
        // code is_regular_file reports failure as false instead of throwing.
        if (_audioFolder.empty() || !std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        loaded->Chunk.reset(Mix_LoadWAV(file.string().c_str()));
        if (!loaded->Chunk) {
            engine::Log::Warning("Sound file {0} cannot be read: {1}", file.string(), Mix_GetError());
            continue;
        }
        // Keep the decoded samples so the clip can be played at other pitches.
        const auto* bytes = reinterpret_cast<const std::int16_t*>(loaded->Chunk->abuf);
        // alen counts bytes, hence the division. Mix_LoadWAV has already converted the file to the
        // device's rate, format and channels.
        loaded->Samples.assign(bytes, bytes + loaded->Chunk->alen / sizeof(std::int16_t));
        break;
    }
    if (!loaded->Chunk) {
        std::optional<std::vector<std::int16_t>> mono = SoundSynth::Make(name);
        if (!mono) {
            _missing.emplace(name);
            engine::Log::Warning("No sound named {0}.", name);
            return nullptr;
        }
        // Synthesised at the mixer's own rate when it differs, through the same resampler.
        std::vector<std::int16_t> interleaved;
        interleaved.reserve(mono->size() * static_cast<std::size_t>(_outputChannels));
        // Repeats each mono sample for every output channel: in stereo 5, 9 becomes 5, 5, 9, 9.
        for (const std::int16_t sample : *mono) {
            interleaved.insert(interleaved.end(), static_cast<std::size_t>(_outputChannels), sample);
        }
        // The ratio of the rates serves as the pitch: a device at twice the synth's rate gives
        // 0.5, so twice as many frames, and the sound keeps its length.
        if (_frequency != SoundSynth::SampleRate) {
            interleaved = Resample(interleaved, _outputChannels, static_cast<float>(SoundSynth::SampleRate) / static_cast<float>(_frequency));
        }
        // The samples must be in their final place first: Mix_QuickLoad_RAW copies nothing and
        // keeps a pointer to this buffer, so Samples must not be resized afterwards.
        loaded->Samples = std::move(interleaved);
        loaded->Chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(loaded->Samples.data()),
                                              static_cast<Uint32>(loaded->Samples.size() * sizeof(std::int16_t))));
    }
    // Samples counts every channel, so 88200 stereo samples at 44100 Hz last one second.
    const float seconds = static_cast<float>(loaded->Samples.size()) / static_cast<float>(_outputChannels * _frequency);
    loaded->Clip = std::make_unique<engine::AudioClip>(std::string(name), seconds);
    const engine::AudioClip* clip = loaded->Clip.get();
    _clips.emplace(std::string(name), std::move(loaded));
    return clip;
}

// The address must match as well as the name, so a clip that did not come from this device's
// LoadClip gives nullptr.
SdlAudioDevice::LoadedClip* SdlAudioDevice::Find(const engine::AudioClip& clip)
{
    const auto found = _clips.find(clip.GetName());
    return found != _clips.end() && found->second->Clip.get() == &clip ? found->second.get() : nullptr;
}

Mix_Chunk* SdlAudioDevice::ChunkAt(LoadedClip& clip, float pitch)
{
    // Steps run from 2 (pitch 0.1) to 80 (pitch 4.0). A pitch of 1.23 is 24.6 steps, rounds to 25
    // and plays at 1.25; step 20 is normal speed and uses the clip's own chunk.
    const int step = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 4.0f) / PitchStep));
    if (step == static_cast<int>(std::lround(1.0f / PitchStep)) || clip.Samples.empty()) {
        return clip.Chunk.get();
    }
    auto found = clip.Pitched.find(step);
    if (found == clip.Pitched.end()) {
        std::vector<std::int16_t> samples = Resample(clip.Samples, _outputChannels, static_cast<float>(step) * PitchStep);
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
        found = clip.Pitched.emplace(step, std::make_pair(std::move(samples), std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk))).first;
        // The vector moved into the map keeps its buffer, so the chunk still points at it.
    }
    return found->second.second.get();
}

engine::AudioSourceId SdlAudioDevice::CreateSource()
{
    // Ids start at 1, so the 0 that fills _channelOwners at first matches no source.
    const engine::AudioSourceId id = _nextSource++;
    _sources.emplace(id, Source {});
    return id;
}

void SdlAudioDevice::DestroySource(engine::AudioSourceId source)
{
    Stop(source);
    _sources.erase(source);
}

// True only while the channel still plays the chunk this source started there; a channel that has
// finished belongs to nobody.
bool SdlAudioDevice::OwnsChannel(engine::AudioSourceId source, int channel) const
{
    if (channel < 0 || channel >= Channels || Mix_Playing(channel) == 0) {
        return false;
    }
    const auto& [owner, chunk] = _channelOwners[static_cast<std::size_t>(channel)];
    return owner == source && Mix_GetChunk(channel) == chunk;
}

// The source must exist in _sources, which both callers check first.
int SdlAudioDevice::Start(engine::AudioSourceId source, Mix_Chunk& chunk, bool loop)
{
    const int channel = Mix_PlayChannel(-1, &chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: this sound is dropped rather than cutting another off.
        return -1;
    }
    // A mixer channel keeps the volume of its previous sound, so it is set at each start.
    Mix_Volume(channel, MixerVolume(_sources[source].Volume));
    _channelOwners[static_cast<std::size_t>(channel)] = {source, &chunk};
    return channel;
}

void SdlAudioDevice::Play(engine::AudioSourceId source, const engine::AudioClip& clip, bool loop)
{
    const auto found = _sources.find(source);
    LoadedClip* loaded = Find(clip);
    if (found == _sources.end() || loaded == nullptr) {
        return;
    }
    Source& state = found->second;
    // The chunk test spares a one-shot of the same source that took over the channel with a
    // different chunk after the clip ended. Halting before Start also frees a channel for the new
    // clip.
    if (OwnsChannel(source, state.Channel) && Mix_GetChunk(state.Channel) == state.Playing) {
        Mix_HaltChannel(state.Channel);
    }
    Mix_Chunk* chunk = ChunkAt(*loaded, state.Pitch);
    state.Channel = Start(source, *chunk, loop);
    // When no channel was free, both fields say that nothing plays, and IsPlaying returns false.
    state.Playing = state.Channel >= 0 ? chunk : nullptr;
}

// The channel is not stored in the source, so IsPlaying does not follow one-shots and a later Play
// does not cut them. Stop and SetVolume still reach them through _channelOwners.
void SdlAudioDevice::PlayOneShot(engine::AudioSourceId source, const engine::AudioClip& clip)
{
    const auto found = _sources.find(source);
    LoadedClip* loaded = Find(clip);
    if (found == _sources.end() || loaded == nullptr) {
        return;
    }
    Start(source, *ChunkAt(*loaded, found->second.Pitch), false);
}

// Scans all channels because the source may have one-shots running beside its own clip.
void SdlAudioDevice::Stop(engine::AudioSourceId source)
{
    for (int channel = 0; channel < Channels; ++channel) {
        if (OwnsChannel(source, channel)) {
            Mix_HaltChannel(channel);
        }
    }
    if (const auto found = _sources.find(source); found != _sources.end()) {
        found->second.Channel = -1;
        found->second.Playing = nullptr;
    }
}

bool SdlAudioDevice::IsPlaying(engine::AudioSourceId source) const
{
    const auto found = _sources.find(source);
    return found != _sources.end() && found->second.Playing != nullptr && OwnsChannel(source, found->second.Channel)
        && Mix_GetChunk(found->second.Channel) == found->second.Playing;
}

void SdlAudioDevice::SetVolume(engine::AudioSourceId source, float volume)
{
    const auto found = _sources.find(source);
    if (found == _sources.end()) {
        return;
    }
    // The volume is kept for later starts as well as applied to what plays now.
    found->second.Volume = std::clamp(volume, 0.0f, 1.0f);
    for (int channel = 0; channel < Channels; ++channel) {
        if (OwnsChannel(source, channel)) {
            Mix_Volume(channel, MixerVolume(found->second.Volume));
        }
    }
}

void SdlAudioDevice::SetPitch(engine::AudioSourceId source, float pitch)
{
    if (const auto found = _sources.find(source); found != _sources.end()) {
        // Takes effect with the next play: a playing clip keeps its speed.
        found->second.Pitch = pitch;
    }
}

} // namespace gridhold::frontend
