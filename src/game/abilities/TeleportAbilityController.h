#pragma once

#include "game/abilities/AbilityBaseController.h"

namespace gridhold::engine {
class SceneObject;
}

namespace gridhold {

class Teleport;

// A field on a road tile that, for its duration, sends back every surface enemy touching it.
class TeleportAbilityController final : public AbilityBaseController {
public:
    TeleportAbilityController(const Teleport& config, engine::SceneObject& teleportObject)
        : _abilityConfig(config), _teleportObject(&teleportObject)
    {
    }

    void UpdateAbility() override;
    void Respawn() override;
    // Road tiles only.
    bool ApplyAbilityToTile(TileController& tile) override;

    // Seconds the current teleport has run.
    float Timer() const { return _timer; }

protected:
    void InitOnCreate() override;

private:
    const Teleport& _abilityConfig;
    engine::SceneObject* _teleportObject;
    float _radius = 0.0f;
    float _duration = 0.0f;
    float _timer = 0.0f;
};

} // namespace gridhold
