/*
 * Pairs an enemy type with its damage adjustment, neutral by default.
 */
#pragma once

#include "content/Enums.h"
#include "content/research/DamageStatModifier.h"

namespace gridhold {

struct EnemyTypeDamageSetting {
    EnemyType Type = EnemyType::Ground;
    DamageStatModifier DamageModifier;
};

} // namespace gridhold
