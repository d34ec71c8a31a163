#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace gridhold::engine {
class AudioClip;
class AudioDevice;
class SceneObject;
}

namespace gridhold {

class SoundManager;

// What the bombs of the abilities and of the boosters share: the fuse, which burns in fixed steps
// once the bomb lies on the road, and the bang, whose effects show where the bomb lay and whose
// sound plays when it goes off.
class TimedBomb {
public:
    struct Parts {
        // Shown at the bang, hidden again when the bomb is respawned.
        std::vector<engine::SceneObject*> BangEffects;
        std::string ExplosionSound;
        // Seconds the bang stays before the object goes back to its pool.
        float DespawnTimer = 2.0f;
    };

    explicit TimedBomb(Parts parts) : _parts(std::move(parts)) {}

    void LoadSound(engine::AudioDevice& audio);
    void SetFuse(float seconds) { _fuse = seconds; }
    float DespawnTimer() const { return _parts.DespawnTimer; }

    // Back to unlit, the bang hidden.
    void Reset();
    // The bang will show at the bomb's place.
    void Place(engine::Vector3 position);
    // One fixed step of the lit fuse; true on the step it burns down.
    bool Burn(float fixedDeltaTime);
    void Bang(SoundManager& sounds);

private:
    Parts _parts;
    const engine::AudioClip* _explosionSound = nullptr;
    float _fuse = 0.0f;
    float _burnt = 0.0f;
};

} // namespace gridhold
