/*
 * Counts time against the fuse and shows the bang; an owner calls Burn until it returns true, then
 * Bang, and Reset before the next use.
 */
#include "game/abilities/TimedBomb.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/SoundManager.h"

namespace gridhold {

void TimedBomb::LoadSound(engine::AudioDevice& audio)
{
    _explosionSound = audio.LoadClip(_parts.ExplosionSound);
}

void TimedBomb::Reset()
{
    for (engine::SceneObject* effect : _parts.BangEffects) {
        effect->SetActive(false);
    }
    _burnt = 0.0f;
}

void TimedBomb::Place(engine::Vector3 position)
{
    for (engine::SceneObject* effect : _parts.BangEffects) {
        effect->GetNode().SetPosition(position);
    }
}

bool TimedBomb::Burn(float fixedDeltaTime)
{
    _burnt += fixedDeltaTime;
    // With a fuse of 1 second and steps of 0.25 the fourth call returns true, and further calls
    // stay true until Reset.
    return _fuse <= _burnt;
}

void TimedBomb::Bang(SoundManager& sounds)
{
    for (engine::SceneObject* effect : _parts.BangEffects) {
        effect->SetActive(true);
    }
    sounds.PlaySFX(_explosionSound);
}

} // namespace gridhold
