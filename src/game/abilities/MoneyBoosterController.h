#pragma once

#include "game/abilities/RewardBoosterController.h"

namespace gridhold {

struct BoosterControllerConfig;

// Extra money, paid the moment the booster is used, before its animation plays.
class MoneyBoosterController final : public RewardBoosterController {
public:
    MoneyBoosterController(const BoosterControllerConfig& config, Parts parts);

protected:
    void Pay() override;

private:
    int _moneyToAdd;
};

} // namespace gridhold
