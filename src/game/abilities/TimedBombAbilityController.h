#pragma once

#include "engine/core/Vector.h"
#include "game/abilities/AbilityBaseController.h"

#include <string>

namespace gridhold::engine {
class AudioClip;
class SceneObject;
}

namespace gridhold {

class BombObjectController;

// A bomb placed on a road tile that explodes when its fuse has burnt down; the kinds decide
// what the blast does. The bang stays visible for a while before the object reports the end.
class TimedBombAbilityController : public AbilityBaseController {
public:
    struct Parts {
        BombObjectController* Bomb = nullptr;
        // Optional.
        engine::SceneObject* BangEffect = nullptr;
        std::string ExplosionSound;
        // Seconds the bang stays before the object goes back to its pool.
        float DespawnTimer = 2.0f;
    };

    void UpdateAbility() override;
    void Respawn() override;
    // Road tiles only.
    bool ApplyAbilityToTile(TileController& tile) override;

protected:
    explicit TimedBombAbilityController(Parts parts) : _parts(std::move(parts)) {}

    void InitOnCreate() override;
    // Reads what the blast needs from the ability's specifications; returns the fuse seconds.
    virtual float ReadSpecs() = 0;
    virtual void HitEnemies(engine::Vector2 centre) = 0;

private:
    void Explode();

    Parts _parts;
    const engine::AudioClip* _explosionSound = nullptr;
    float _timer = 0.0f;
    float _currentTime = 0.0f;
};

} // namespace gridhold
