#pragma once

#include "content/research/EnemyCategoryDamageSetting.h"
#include "content/research/EnemyTypeDamageSetting.h"

#include <vector>

namespace gridhold {

// Authored damage adjustments of a gun level or upgrade: at most one entry per enemy type and
// one per category (the loader rejects duplicates).
class DamageModifierSettings {
public:
    DamageModifierSettings() = default;
    DamageModifierSettings(std::vector<EnemyTypeDamageSetting> typeDamageSettings,
                           std::vector<EnemyCategoryDamageSetting> categoryDamageSettings)
        : _typeDamageSettings(std::move(typeDamageSettings)), _categoryDamageSettings(std::move(categoryDamageSettings))
    {
    }

    const std::vector<EnemyTypeDamageSetting>& TypeDamageSettings() const { return _typeDamageSettings; }
    const std::vector<EnemyCategoryDamageSetting>& CategoryDamageSettings() const { return _categoryDamageSettings; }

private:
    friend class UpgradeLoader;

    std::vector<EnemyTypeDamageSetting> _typeDamageSettings;
    std::vector<EnemyCategoryDamageSetting> _categoryDamageSettings;
};

} // namespace gridhold
