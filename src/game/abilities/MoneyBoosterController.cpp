/*
 * Pays out a fixed sum, copied from the config at construction, through the boosters manager when
 * the base class applies the booster to a tile.
 */
#include "game/abilities/MoneyBoosterController.h"

#include "content/abilities/BoosterControllerConfig.h"
#include "game/abilities/BoostersManager.h"

namespace gridhold {

MoneyBoosterController::MoneyBoosterController(const BoosterControllerConfig& config, Parts parts)
    : RewardBoosterController(std::move(parts)), _moneyToAdd(config.MoneyToAdd)
{
}

void MoneyBoosterController::Pay()
{
    _boostersManager->AddMoney(_moneyToAdd);
}

} // namespace gridhold
