#pragma once

#include "game/abilities/TimedBombAbilityController.h"

namespace gridhold {

class EMPBomb;

// The EMP bomb ability: every surface enemy within its range, edge included, takes energy
// damage (which breaks shields), then firearm damage, and is frozen.
class EMPBombAbilityController final : public TimedBombAbilityController {
public:
    EMPBombAbilityController(const EMPBomb& config, Parts parts)
        : TimedBombAbilityController(std::move(parts)), _abilityConfig(config)
    {
    }

protected:
    float ReadSpecs() override;
    void HitEnemies(engine::Vector2 centre) override;

private:
    const EMPBomb& _abilityConfig;
    float _damage = 0.0f;
    float _shieldDamage = 0.0f;
    float _range = 0.0f;
    float _freezingDuration = 0.0f;
};

} // namespace gridhold
