#pragma once

#include "engine/core/Event.h"

namespace gridhold {

class EnemyBaseController;
class MapObject;

// The level's lives and in-level money, and what play pays into them or takes from them.
// Every change stores the new value and then raises its event. Money is a plain count, never
// clamped; lives never go below 0.
class LevelAccount {
public:
    LevelAccount(engine::Event<int>& onLifesChanged, engine::Event<int>& onMoneyChanged)
        : _onLifesChanged(onLifesChanged), _onMoneyChanged(onMoneyChanged)
    {
    }

    // The level's opening figures: the lives are stored quietly, the money is announced.
    void Open(int lifes, int money);
    // Iron rule: killed enemies pay nothing.
    void SetKillIncomeDisabled(bool disabled) { _disableIncome = disabled; }

    int Lifes() const { return _lifes; }
    void SetLifes(int value);
    void AddLifes(int lifes) { SetLifes(_lifes + lifes); }

    int Money() const { return _money; }
    void SetMoney(int value);
    bool CanAfford(int price) const { return _money >= price; }
    void Spend(int price) { SetMoney(_money - price); }
    void Earn(int amount) { SetMoney(_money + amount); }

    void PayForKill(const EnemyBaseController& enemy);
    void PayForDestroyedObject(const MapObject& mapObject);
    // True when this enemy took the last life; nothing happens once the lives are gone.
    bool TakeBaseDamage(const EnemyBaseController& enemy);

private:
    engine::Event<int>& _onLifesChanged;
    engine::Event<int>& _onMoneyChanged;
    bool _disableIncome = false;
    int _lifes = 0;
    int _money = 0;
};

} // namespace gridhold
