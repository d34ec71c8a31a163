#pragma once

#include "engine/core/Event.h"

namespace gridhold {

// What the level's interface reads of the level: the player's lives and money, and their changes.
class ILevelStatus {
public:
    virtual int Lifes() const = 0;
    virtual int Money() const = 0;
    virtual engine::Event<int>& LifesChanged() = 0;
    virtual engine::Event<int>& MoneyChanged() = 0;

protected:
    ~ILevelStatus() = default;
};

} // namespace gridhold
