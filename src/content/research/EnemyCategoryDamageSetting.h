/*
 * Pairs an enemy category with its damage adjustment, which by default changes nothing.
 */
#pragma once

#include "content/Enums.h"
#include "content/research/DamageStatModifier.h"

namespace gridhold {

struct EnemyCategoryDamageSetting {
    EnemyCategory Category = EnemyCategory::Trooper;
    DamageStatModifier DamageModifier;
};

} // namespace gridhold
