/*
 * Computes each ability's effective values and caches them by the ability's address. PrepareSpecs
 * finds the concrete kind and stores the matching specs type in a variant; Prepare starts from the
 * base values and folds in the opened upgrades. CachedSpecs reads the cache through SpecsOf, which
 * fills a gap on demand. The upgrade states have to be set before preparing, since cached values
 * do not follow later changes until PrepareSpecs runs again.
 */
#include "game/abilities/AbilitySpecsCatalog.h"

#include "content/abilities/AirStrike.h"
#include "content/abilities/Bomb.h"
#include "content/abilities/EMPBomb.h"
#include "content/abilities/Teleport.h"
#include "engine/core/Log.h"
#include "game/world/IUpgradeStates.h"

namespace gridhold {

namespace {

// A disabled modifier leaves the value as it was, so an upgrade can change just some of its stats.
void Apply(const FloatStatModifier& modifier, float& value)
{
    if (modifier.Enabled()) {
        value = modifier.ApplyToValue(value);
    }
}

AirStrikeSpecs BaseSpecs(const AirStrike& ability)
{
    return {.Damage = ability.Damage(), .Range = ability.Range()};
}

BombSpecs BaseSpecs(const Bomb& ability)
{
    return {.Timer = ability.Timer(), .Damage = static_cast<float>(ability.Damage()), .Range = ability.Range(),
            .Cooldown = ability.Cooldown()};
}

// Damage and ShieldDamage become floats here because the modifiers work on float references.
EMPBombSpecs BaseSpecs(const EMPBomb& ability)
{
    return {.Cooldown = ability.Cooldown(),
            .Timer = ability.Timer(),
            .Damage = static_cast<float>(ability.Damage()),
            .Range = ability.Range(),
            .ShieldDamage = static_cast<float>(ability.ShieldDamage()),
            .FreezingDuration = ability.FreezingDuration()};
}

TeleportSpecs BaseSpecs(const Teleport& ability)
{
    return {.Cooldown = ability.Cooldown(), .Duration = ability.Duration(), .Damage = static_cast<float>(ability.Damage())};
}

// Modifiers apply in the order the upgrade lists them.
void ApplyUpgrade(const AirStrikeUpgrade& upgrade, AirStrikeSpecs& specs)
{
    Apply(upgrade.Range(), specs.Range);
    Apply(upgrade.Damage(), specs.Damage);
}

// Timer and Cooldown keep their base values whatever has been bought.
void ApplyUpgrade(const BombUpgrade& upgrade, BombSpecs& specs)
{
    Apply(upgrade.Range(), specs.Range);
    Apply(upgrade.Damage(), specs.Damage);
}

// Research raises no plain Damage here: of the damage values, just ShieldDamage passes through a
// modifier.
void ApplyUpgrade(const EMPBombUpgrade& upgrade, EMPBombSpecs& specs)
{
    Apply(upgrade.Range(), specs.Range);
    Apply(upgrade.ShieldDamage(), specs.ShieldDamage);
    Apply(upgrade.FreezingDuration(), specs.FreezingDuration);
}

void ApplyUpgrade(const TeleportUpgrade& upgrade, TeleportSpecs& specs)
{
    Apply(upgrade.Duration(), specs.Duration);
    Apply(upgrade.Damage(), specs.Damage);
}

} // namespace

void AbilitySpecsCatalog::PrepareSpecs(const std::vector<const Ability*>& abilities, const IUpgradeStates* upgradeStates)
{
    // Stored before the loop because Prepare reads it for each ability.
    _upgradeStates = upgradeStates;
    for (const Ability* ability : abilities) {
        PrepareSpecs(*ability);
    }
}

// An ability of none of these four kinds gets no entry. Preparing one again overwrites its entry,
// which is how newly opened upgrades get in.
void AbilitySpecsCatalog::PrepareSpecs(const Ability& ability)
{
    if (const auto* airStrike = dynamic_cast<const AirStrike*>(&ability)) {
        _specs.insert_or_assign(&ability, Prepare<AirStrikeSpecs>(*airStrike));
    } else if (const auto* bomb = dynamic_cast<const Bomb*>(&ability)) {
        _specs.insert_or_assign(&ability, Prepare<BombSpecs>(*bomb));
    } else if (const auto* empBomb = dynamic_cast<const EMPBomb*>(&ability)) {
        _specs.insert_or_assign(&ability, Prepare<EMPBombSpecs>(*empBomb));
    } else if (const auto* teleport = dynamic_cast<const Teleport*>(&ability)) {
        _specs.insert_or_assign(&ability, Prepare<TeleportSpecs>(*teleport));
    }
}

template <typename TSpecs, typename TAbility>
TSpecs AbilitySpecsCatalog::Prepare(const TAbility& ability) const
{
    // Upgrades build on each other: if the first opened one takes a range from 2 to 3, the next
    // one's range modifier starts from 3. With null upgrade states the base values come back
    // unchanged.
    TSpecs specs = BaseSpecs(ability);
    for (const auto& upgrade : ability.Upgrades().Items()) {
        if (_upgradeStates != nullptr && _upgradeStates->IsUpgradeOpened(ability, upgrade.GetId())) {
            ApplyUpgrade(upgrade, specs);
        }
    }
    return specs;
}

// The variant always holds TSpecs here, because PrepareSpecs and the CachedSpecs overloads pair
// the same ability and specs types; a mismatch would make std::get throw. Map entries do not move
// when others are added, so a returned reference outlives later insertions.
template <typename TSpecs, typename TAbility>
const TSpecs& AbilitySpecsCatalog::SpecsOf(const TAbility& ability)
{
    auto found = _specs.find(&ability);
    if (found == _specs.end()) {
        engine::Log::Error("Ability cached specs are empty! Trying to recalculate.");
        found = _specs.emplace(&ability, Prepare<TSpecs>(ability)).first;
    }
    return std::get<TSpecs>(found->second);
}

const AirStrikeSpecs& AbilitySpecsCatalog::CachedSpecs(const AirStrike& ability)
{
    return SpecsOf<AirStrikeSpecs>(ability);
}

const BombSpecs& AbilitySpecsCatalog::CachedSpecs(const Bomb& ability)
{
    return SpecsOf<BombSpecs>(ability);
}

const EMPBombSpecs& AbilitySpecsCatalog::CachedSpecs(const EMPBomb& ability)
{
    return SpecsOf<EMPBombSpecs>(ability);
}

const TeleportSpecs& AbilitySpecsCatalog::CachedSpecs(const Teleport& ability)
{
    return SpecsOf<TeleportSpecs>(ability);
}

} // namespace gridhold
