#pragma once

#include "game/common/BaseBehaviour.h"

namespace gridhold {

class IUnitsPool;

// Base of the pooled battlefield objects (towers, enemies, bullets, abilities, boosters and their
// parts). Each takes its level's units pool once, when its pooled instance is created.
class GameplayObject : public BaseBehaviour {
public:
    virtual void Activate();
    virtual void Deactivate();

    // Runs the action after `delay` seconds of game time (held while the game is paused).
    void InvokeWithDelay(std::function<void()> action, float delay);

protected:
    void InitOnCreate() override;

    IUnitsPool* _unitsPool = nullptr;
};

} // namespace gridhold
