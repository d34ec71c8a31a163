#pragma once

#include "game/abilities/TimedBombAbilityController.h"

namespace gridhold {

class Bomb;

// The bomb ability: firearm damage to the surface enemies strictly inside its range.
class BombAbilityController final : public TimedBombAbilityController {
public:
    BombAbilityController(const Bomb& config, Parts parts) : TimedBombAbilityController(std::move(parts)), _abilityConfig(config) {}

protected:
    float ReadSpecs() override;
    void HitEnemies(engine::Vector2 centre) override;

private:
    const Bomb& _abilityConfig;
    float _damage = 0.0f;
    float _range = 0.0f;
};

} // namespace gridhold
