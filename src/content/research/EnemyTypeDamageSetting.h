#pragma once

#include "content/research/DamageStatModifier.h"
#include "content/Enums.h"

namespace gridhold {

struct EnemyTypeDamageSetting {
    EnemyType Type = EnemyType::Ground;
    DamageStatModifier DamageModifier;
};

} // namespace gridhold
