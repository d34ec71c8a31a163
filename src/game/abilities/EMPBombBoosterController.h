#pragma once

#include "game/abilities/TimedBombBoosterController.h"

namespace gridhold {

struct BoosterControllerConfig;

// The booster EMP: every surface enemy within its range, edge included, is frozen and loses
// its whole shield; nobody takes firearm damage.
class EMPBombBoosterController final : public TimedBombBoosterController {
public:
    EMPBombBoosterController(const BoosterControllerConfig& config, Parts parts);

protected:
    void HitEnemies(engine::Vector2 centre) override;

private:
    float _duration;
    float _range;
};

} // namespace gridhold
