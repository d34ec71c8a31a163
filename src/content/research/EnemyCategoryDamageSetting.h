#pragma once

#include "content/research/DamageStatModifier.h"
#include "content/Enums.h"

namespace gridhold {

struct EnemyCategoryDamageSetting {
    EnemyCategory Category = EnemyCategory::Trooper;
    DamageStatModifier DamageModifier;
};

} // namespace gridhold
