#pragma once

#include "engine/core/Event.h"

namespace gridhold {

class Enemy;

// The card that introduces an enemy kind the player meets for the first time.
class INewEnemyMenu {
public:
    // Raised once the player has closed the card.
    engine::Event<> OnClose;

    virtual void Show(const Enemy& enemy) = 0;

protected:
    ~INewEnemyMenu() = default;
};

} // namespace gridhold
