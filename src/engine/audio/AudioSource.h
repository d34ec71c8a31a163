#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {

class AudioClip;

// One voice of the engine's audio device on a scene object: a clip, a volume and a pitch. It
// stops when its object is deactivated and gives its voice back when the object is destroyed.
class AudioSource : public Component {
public:
    const AudioClip* GetClip() const { return _clip; }
    // Takes effect at the next Play; the clip now playing goes on.
    void SetClip(const AudioClip* clip) { _clip = clip; }
    bool IsLooping() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    float GetVolume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float GetPitch() const { return _pitch; }
    void SetPitch(float pitch);

    // Plays the source's clip from its start; nothing without a clip or while inactive.
    void Play();
    // Plays the clip once on top of the source's own clip; nothing while inactive.
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    bool IsPlaying() const;

    AudioSourceId GetDeviceSource() { Device(); return _deviceSource; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Takes a voice from the engine's device on first use, so that a source added from another
    // component's creation hook works before its own hooks ran.
    AudioDevice* Device();

    AudioDevice* _device = nullptr;
    AudioSourceId _deviceSource = 0;
    const AudioClip* _clip = nullptr;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
};

} // namespace gridhold::engine
