/*
 * Imitates playback by bookkeeping alone. Play stamps a source with a clip and the unscaled time,
 * and whether it still plays is worked out when asked, so no per-frame update is needed. Plays
 * also pass through Record, which feeds a bounded history and separate per-clip counts. Each name
 * gets one clip object that stays at the same address, so sources, records and counts can refer to
 * clips by pointer.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace gridhold::engine {

SilentAudioDevice::SilentAudioDevice(const Time& time) : _time(&time)
{
    // The history is trimmed at this size, so recording never reallocates it.
    _plays.reserve(HistoryLimit);
}

SilentAudioDevice::~SilentAudioDevice() = default;

void SilentAudioDevice::SetClipLength(std::string_view name, float seconds)
{
    // Kept even if the clip is not loaded yet, because LoadClip looks here when it creates one.
    _lengths[std::string(name)] = seconds;
    // Overwrites the loaded clip in place, so pointers already handed out stay valid. A clip that
    // is playing takes on the new length too.
    if (const auto found = _clips.find(name); found != _clips.end()) {
        *found->second = AudioClip(found->first, seconds);
    }
}

const AudioClip* SilentAudioDevice::LoadClip(std::string_view name)
{
    if (name.empty()) {
        return nullptr;
    }
    if (const auto found = _clips.find(name); found != _clips.end()) {
        return found->second.get();
    }
    const auto length = _lengths.find(name);
    const float seconds = length == _lengths.end() ? DefaultClipLength : length->second;
    auto clip = std::make_unique<AudioClip>(std::string(name), seconds);
    const AudioClip* loaded = clip.get();
    _clips.emplace(std::string(name), std::move(clip));
    return loaded;
}

AudioSourceId SilentAudioDevice::CreateSource()
{
    // Ids count up from 1 and are not reused, so the id of a destroyed source finds nothing
    // instead of another source's state.
    const AudioSourceId id = _nextSource++;
    _sources.emplace(id, SourceState {});
    return id;
}

void SilentAudioDevice::DestroySource(AudioSourceId source)
{
    _sources.erase(source);
}

void SilentAudioDevice::Play(AudioSourceId source, const AudioClip& clip, bool loop)
{
    if (SourceState* state = FindSource(source)) {
        state->Clip = &clip;
        state->Loop = loop;
        // Playing again restarts the count from now, even for the same clip.
        state->StartTime = _time->UnscaledTime();
        Record(source, clip, false, loop);
    }
}

void SilentAudioDevice::PlayOneShot(AudioSourceId source, const AudioClip& clip)
{
    // A one-shot is only recorded. The source's own clip and start time stay as they are, so
    // IsPlaying does not notice it.
    if (FindSource(source) != nullptr) {
        Record(source, clip, true, false);
    }
}

void SilentAudioDevice::Stop(AudioSourceId source)
{
    if (SourceState* state = FindSource(source)) {
        // Clearing the clip is all that stopping takes; volume and pitch stay for the next play.
        state->Clip = nullptr;
    }
}

bool SilentAudioDevice::IsPlaying(AudioSourceId source) const
{
    return GetPlayingClip(source) != nullptr;
}

const AudioClip* SilentAudioDevice::GetPlayingClip(AudioSourceId source) const
{
    const SourceState* state = FindSource(source);
    if (state == nullptr || state->Clip == nullptr) {
        return nullptr;
    }
    if (state->Loop) {
        return state->Clip;
    }
    // Pitch shortens or stretches the play: 2 seconds at pitch 2 last 1 second. The floor of 0.01
    // keeps a zero or negative pitch from breaking the division, so a 1-second clip at pitch 0
    // lasts 100 seconds.
    const double duration = state->Clip->GetLength() / std::max(state->Pitch, 0.01f);
    return _time->UnscaledTime() < state->StartTime + duration ? state->Clip : nullptr;
}

void SilentAudioDevice::SetVolume(AudioSourceId source, float volume)
{
    if (SourceState* state = FindSource(source)) {
        state->Volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

void SilentAudioDevice::SetPitch(AudioSourceId source, float pitch)
{
    if (SourceState* state = FindSource(source)) {
        state->Pitch = pitch;
    }
}

float SilentAudioDevice::GetVolume(AudioSourceId source) const
{
    const SourceState* state = FindSource(source);
    return state == nullptr ? 0.0f : state->Volume;
}

float SilentAudioDevice::GetPitch(AudioSourceId source) const
{
    const SourceState* state = FindSource(source);
    return state == nullptr ? 1.0f : state->Pitch;
}

int SilentAudioDevice::CountPlays(std::string_view clipName) const
{
    const auto clip = _clips.find(clipName);
    if (clip == _clips.end()) {
        return 0;
    }
    // Counts are keyed by clip pointer, so the name must first lead to its loaded clip.
    const auto count = _playCounts.find(clip->second.get());
    return count == _playCounts.end() ? 0 : count->second;
}

void SilentAudioDevice::ClearPlays()
{
    _plays.clear();
    _playCounts.clear();
}

void SilentAudioDevice::Record(AudioSourceId source, const AudioClip& clip, bool oneShot, bool loop)
{
    // At 1024 entries the oldest 512 go, and the new one makes 513. The counts below are left
    // alone, so they still include dropped plays.
    if (_plays.size() == HistoryLimit) {
        // Dropping half at once keeps recording cheap and never grows the buffer.
        _plays.erase(_plays.begin(), _plays.begin() + HistoryLimit / 2);
    }
    // The source must exist, since its state is read without a check; both callers look it up
    // first.
    _plays.push_back(PlayRecord {source, &clip, oneShot, loop, FindSource(source)->Volume, _time->UnscaledTime()});
    ++_playCounts[&clip];
}

const SilentAudioDevice::SourceState* SilentAudioDevice::FindSource(AudioSourceId source) const
{
    const auto found = _sources.find(source);
    return found == _sources.end() ? nullptr : &found->second;
}

SilentAudioDevice::SourceState* SilentAudioDevice::FindSource(AudioSourceId source)
{
    const auto found = _sources.find(source);
    return found == _sources.end() ? nullptr : &found->second;
}

} // namespace gridhold::engine
