#pragma once

#include "engine/core/Event.h"

namespace gridhold {

// The player's money in a level, as the interface shows it and follows its changes.
class ILevelMoney {
public:
    engine::Event<int> OnMoneyChanged;

    virtual int Money() const = 0;

protected:
    ~ILevelMoney() = default;
};

} // namespace gridhold
