/*
 * Lends a component a voice in the engine's audio device, created the first time a call needs it.
 * Setters and plays go through Device(), while Stop and IsPlaying test the pointer directly and so
 * never create a voice just to ask about it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace gridhold::engine {

AudioDevice* AudioSource::Device()
{
    if (_device == nullptr) {
        _device = &GetEngine().GetAudio();
        _deviceSource = _device->CreateSource();
        // Hands the stored values to the new voice, which knows nothing yet of this source's
        // settings.
        _device->SetVolume(_deviceSource, _volume);
        _device->SetPitch(_deviceSource, _pitch);
    }
    return _device;
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnDestroy()
{
    if (_device != nullptr) {
        _device->DestroySource(_deviceSource);
        // Null marks the voice as given back, so a second call cannot destroy it twice.
        _device = nullptr;
    }
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Device()->SetVolume(_deviceSource, _volume);
}

void AudioSource::SetPitch(float pitch)
{
    _pitch = pitch;
    Device()->SetPitch(_deviceSource, _pitch);
}

void AudioSource::Play()
{
    if (_clip != nullptr && IsActiveAndEnabled()) {
        Device()->Play(_deviceSource, *_clip, _loop);
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip)
{
    if (IsActiveAndEnabled()) {
        Device()->PlayOneShot(_deviceSource, clip);
    }
}

void AudioSource::Stop()
{
    if (_device != nullptr) {
        _device->Stop(_deviceSource);
    }
}

bool AudioSource::IsPlaying() const
{
    return _device != nullptr && _device->IsPlaying(_deviceSource);
}

} // namespace gridhold::engine
