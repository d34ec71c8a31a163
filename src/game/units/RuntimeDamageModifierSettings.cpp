/*
 * Adjusts a shot's damage by the enemy's type and category. The authored entries in the two
 * vectors are the source of truth; the two arrays, indexed by enum value, hold runtime modifiers
 * derived from them. Whatever changes the vectors must therefore call Init() afterwards, as
 * construction, copying and Append do. GetDamage reads only the arrays, and an empty slot means no
 * adjustment.
 */
#include "game/units/RuntimeDamageModifierSettings.h"

#include "engine/core/Log.h"
#include "game/enemies/EnemyBaseController.h"

#include <algorithm>

namespace gridhold {

namespace {

// Fills the table slot of one entry. The loader refuses a type or category listed twice, so a
// second entry for a filled slot is a data fault: the first one stays.
template <typename TKey, std::size_t Size>
void CacheModifier(std::array<std::unique_ptr<IRuntimeStatModifier>, Size>& table, TKey key,
                   const DamageStatModifier& modifier)
{
    const auto slot = static_cast<std::size_t>(key);
    // A key outside the enum's named values has no slot and is dropped without a log.
    if (slot >= Size) {
        return;
    }
    if (table[slot] != nullptr) {
        engine::Log::Error("Damage setting for {0} is listed twice!", EnumName(key));
        return;
    }
    // May store null for a modifier of unknown type; the slot then counts as empty and damage
    // passes through unchanged.
    table[slot] = GetRuntimeModifier(modifier);
}

// Searches the growing list, so when `additional` repeats a key its last entry wins. Replacing in
// place keeps the order of the others.
template <typename TSetting, typename TKeyOf>
void MergeSettings(std::vector<TSetting>& settings, const std::vector<TSetting>& additional, TKeyOf keyOf)
{
    for (const TSetting& added : additional) {
        const auto existing = std::find_if(settings.begin(), settings.end(),
                                           [&](const TSetting& setting) { return keyOf(setting) == keyOf(added); });
        if (existing != settings.end()) {
            *existing = added;
        } else {
            settings.push_back(added);
        }
    }
}

template <typename TKey, std::size_t Size>
float ApplyCached(const std::array<std::unique_ptr<IRuntimeStatModifier>, Size>& table, TKey key, float value)
{
    const auto slot = static_cast<std::size_t>(key);
    return slot < Size && table[slot] != nullptr ? table[slot]->ApplyToValue(value) : value;
}

} // namespace

RuntimeDamageModifierSettings::RuntimeDamageModifierSettings(const DamageModifierSettings& source)
    : _typeDamageSettings(source.TypeDamageSettings()), _categoryDamageSettings(source.CategoryDamageSettings())
{
    Init();
}

// The tables own their modifiers through unique_ptr and can't be copied, so a copy takes the
// entries and builds its own.
RuntimeDamageModifierSettings::RuntimeDamageModifierSettings(const RuntimeDamageModifierSettings& source)
    : _typeDamageSettings(source._typeDamageSettings), _categoryDamageSettings(source._categoryDamageSettings)
{
    Init();
}

RuntimeDamageModifierSettings& RuntimeDamageModifierSettings::operator=(const RuntimeDamageModifierSettings& source)
{
    if (this != &source) {
        _typeDamageSettings = source._typeDamageSettings;
        _categoryDamageSettings = source._categoryDamageSettings;
        Init();
    }
    return *this;
}

void RuntimeDamageModifierSettings::Append(const DamageModifierSettings& additional)
{
    MergeSettings(_typeDamageSettings, additional.TypeDamageSettings(),
                  [](const EnemyTypeDamageSetting& setting) { return setting.Type; });
    MergeSettings(_categoryDamageSettings, additional.CategoryDamageSettings(),
                  [](const EnemyCategoryDamageSetting& setting) { return setting.Category; });
    Init();
}

float RuntimeDamageModifierSettings::GetDamage(const ITarget* target, float defaultDamage) const
{
    // The cast yields null both for a null target and for one that is not an enemy, so one check
    // covers both.
    const auto* enemy = dynamic_cast<const EnemyBaseController*>(target);
    return enemy != nullptr ? GetDamage(enemy->Type(), enemy->Category(), defaultDamage) : defaultDamage;
}

float RuntimeDamageModifierSettings::GetDamage(EnemyType type, EnemyCategory category, float defaultDamage) const
{
    // The order matters when one adjustment adds and the other multiplies: with damage 10, +5 for
    // the type and +50 % for the category, the result is (10 + 5) * 1.5 = 22.5, not 20.
    const float typeAdjusted = ApplyCached(_typeCachedSettings, type, defaultDamage);
    return ApplyCached(_categoryCachedSettings, category, typeAdjusted);
}

void RuntimeDamageModifierSettings::Init()
{
    // The slots must be emptied first: CacheModifier keeps a filled one, so after Append the old
    // modifiers would stay and each would be logged as a duplicate.
    _typeCachedSettings = {};
    _categoryCachedSettings = {};
    for (const EnemyTypeDamageSetting& setting : _typeDamageSettings) {
        CacheModifier(_typeCachedSettings, setting.Type, setting.DamageModifier);
    }
    for (const EnemyCategoryDamageSetting& setting : _categoryDamageSettings) {
        CacheModifier(_categoryCachedSettings, setting.Category, setting.DamageModifier);
    }
}

} // namespace gridhold
