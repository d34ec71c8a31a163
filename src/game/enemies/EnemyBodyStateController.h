/*
 * Holds two prepared sets of scene switches and applies one on request. No current look is
 * remembered, so each call applies its whole set again, and a part switched by one look returns
 * only if the other names it too.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/enemies/EnemyBodyStateSettings.h"

namespace gridhold {

// Switches an enemy's body between its normal and its dead look.
class EnemyBodyStateController : public engine::Component {
public:
    EnemyBodyStateController(EnemyBodyStateSettings normalState, EnemyBodyStateSettings deadState)
        : _normalStateSettings(std::move(normalState)), _deadStateSettings(std::move(deadState))
    {
    }

    void SetNormalState() const { _normalStateSettings.Apply(); }
    void Reset() const { SetNormalState(); }
    void SetDeadState() const { _deadStateSettings.Apply(); }

private:
    EnemyBodyStateSettings _normalStateSettings;
    EnemyBodyStateSettings _deadStateSettings;
};

} // namespace gridhold
