/*
 * Turns kills, destroyed objects and base damage into changes of two counters. All of them end in
 * the two setters, so a listener that reads the account back during an event already sees the new
 * figure.
 */
#include "game/level/LevelAccount.h"

#include "game/enemies/EnemyBaseController.h"
#include "game/map/MapObject.h"

#include <algorithm>

namespace gridhold {

void LevelAccount::Open(int lifes, int money)
{
    _lifes = lifes;
    SetMoney(money);
}

void LevelAccount::SetLifes(int value)
{
    _lifes = std::max(0, value);
    _onLifesChanged.Raise(_lifes);
}

void LevelAccount::SetMoney(int value)
{
    _money = value;
    _onMoneyChanged.Raise(_money);
}

void LevelAccount::PayForKill(const EnemyBaseController& enemy)
{
    if (!_disableIncome) {
        Earn(enemy.GetActualReward());
    }
}

void LevelAccount::PayForDestroyedObject(const MapObject& mapObject)
{
    // Destroying map objects pays even where killing enemies does not.
    Earn(mapObject.Reward());
}

bool LevelAccount::TakeBaseDamage(const EnemyBaseController& enemy)
{
    // At 0 lives a further hit would otherwise return true again. With 3 lives and a damage of 5,
    // the clamp in SetLifes gives 0 and the call returns true.
    if (_lifes == 0) {
        return false;
    }
    SetLifes(_lifes - enemy.DamageToBase());
    return _lifes <= 0;
}

} // namespace gridhold
