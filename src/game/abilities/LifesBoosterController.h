#pragma once

#include "game/abilities/RewardBoosterController.h"

namespace gridhold {

struct BoosterControllerConfig;

// Extra lives, given the moment the booster is used.
class LifesBoosterController final : public RewardBoosterController {
public:
    LifesBoosterController(const BoosterControllerConfig& config, Parts parts);

protected:
    void Pay() override;

private:
    int _lifesToAdd;
};

} // namespace gridhold
