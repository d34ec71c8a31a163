#pragma once

#include <cstdint>
#include <string_view>

namespace gridhold::engine {

class AudioClip;

using AudioSourceId = std::uint32_t;

// What plays sound: the mixer of the window build, a SilentAudioDevice headless. A source is
// one voice with its own clip, volume and pitch; one-shots are mixed on top of it and follow its
// volume. Fades are volume changes over frames, made by the caller, so music needs no channel of
// its own: it is a looping clip on a source. Sound plays in real time, unaffected by the game's
// time scale.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The clip of this name, loaded on first request and kept; nullptr when there is no such sound.
    virtual const AudioClip* LoadClip(std::string_view name) = 0;

    virtual AudioSourceId CreateSource() = 0;
    virtual void DestroySource(AudioSourceId source) = 0;

    // Plays the clip from its start, replacing what the source played.
    virtual void Play(AudioSourceId source, const AudioClip& clip, bool loop) = 0;
    // Plays the clip once, overlapping whatever the source plays.
    virtual void PlayOneShot(AudioSourceId source, const AudioClip& clip) = 0;
    // Stops the source's clip and its one-shots.
    virtual void Stop(AudioSourceId source) = 0;
    // Whether the source's own clip (not a one-shot) is still playing.
    virtual bool IsPlaying(AudioSourceId source) const = 0;

    // 0..1.
    virtual void SetVolume(AudioSourceId source, float volume) = 0;
    // 1 is normal speed; the clip lasts its length divided by the pitch.
    virtual void SetPitch(AudioSourceId source, float pitch) = 0;
};

} // namespace gridhold::engine
