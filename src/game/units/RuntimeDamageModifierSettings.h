#pragma once

#include "content/Enums.h"
#include "content/research/DamageModifierSettings.h"
#include "game/units/IRuntimeStatModifier.h"

#include <array>
#include <memory>
#include <vector>

namespace gridhold {

class ITarget;

// A gun level's damage adjustments by enemy type and category, as the level specification
// carries them: the authored entries, merged with those of bought upgrades, and lookup tables
// of their runtime modifiers so that a shot finds its adjustment without searching.
class RuntimeDamageModifierSettings {
public:
    RuntimeDamageModifierSettings() = default;
    explicit RuntimeDamageModifierSettings(const DamageModifierSettings& source);
    RuntimeDamageModifierSettings(const RuntimeDamageModifierSettings& source);
    RuntimeDamageModifierSettings& operator=(const RuntimeDamageModifierSettings& source);
    RuntimeDamageModifierSettings(RuntimeDamageModifierSettings&&) noexcept = default;
    RuntimeDamageModifierSettings& operator=(RuntimeDamageModifierSettings&&) noexcept = default;

    const std::vector<EnemyTypeDamageSetting>& TypeDamageSettings() const { return _typeDamageSettings; }
    const std::vector<EnemyCategoryDamageSetting>& CategoryDamageSettings() const { return _categoryDamageSettings; }

    // An entry for a type or category already present replaces it in place; a new one is
    // appended. The lookup tables follow.
    void Append(const DamageModifierSettings& additional);

    // The damage of a shot at the target: adjusted for an enemy, unchanged for anything else (map
    // objects) or for none.
    float GetDamage(const ITarget* target, float defaultDamage) const;
    // The damage against an enemy of this type and category: the type's adjustment first, then
    // the category's.
    float GetDamage(EnemyType type, EnemyCategory category, float defaultDamage) const;

private:
    static constexpr std::size_t TypeCount = EnumNames<EnemyType>::Values.size();
    static constexpr std::size_t CategoryCount = EnumNames<EnemyCategory>::Values.size();

    void Init();

    std::vector<EnemyTypeDamageSetting> _typeDamageSettings;
    std::vector<EnemyCategoryDamageSetting> _categoryDamageSettings;
    std::array<std::unique_ptr<IRuntimeStatModifier>, TypeCount> _typeCachedSettings;
    std::array<std::unique_ptr<IRuntimeStatModifier>, CategoryCount> _categoryCachedSettings;
};

} // namespace gridhold
