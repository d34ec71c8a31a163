#pragma once

#include "game/abilities/TimedBombBoosterController.h"

namespace gridhold {

struct BoosterControllerConfig;

// The booster bomb: firearm damage to every enemy within its range, edge included, aircraft
// too (no other blast reaches the air).
class BombBoosterController final : public TimedBombBoosterController {
public:
    BombBoosterController(const BoosterControllerConfig& config, Parts parts);

protected:
    void HitEnemies(engine::Vector2 centre) override;

private:
    float _damage;
    float _range;
};

} // namespace gridhold
