/*
 * Keeps the configured number of lives and pays it out through the boosters manager.
 */
#include "game/abilities/LifesBoosterController.h"

#include "content/abilities/BoosterControllerConfig.h"
#include "game/abilities/BoostersManager.h"

namespace gridhold {

LifesBoosterController::LifesBoosterController(const BoosterControllerConfig& config, Parts parts)
    : RewardBoosterController(std::move(parts)), _lifesToAdd(config.LifesToAdd)
{
}

void LifesBoosterController::Pay()
{
    // Needs Init to have run, as the manager pointer starts out null.
    _boostersManager->AddLifes(_lifesToAdd);
}

} // namespace gridhold
