/*
 * Turns an ability's JSON into an object of the class its kind names. Load picks an instance of
 * LoadAbility, which puts together two field tables, one for the ability and one for its upgrades,
 * and hands the reading to ResearchItemLoader. Both tables start with the shared rows and then
 * take the rows of the kind from the AddFields overload that matches the record type. The class is
 * a friend of the records, which is how the tables can point at private fields.
 */
#include "content/abilities/AbilityLoader.h"

#include "content/abilities/AirStrike.h"
#include "content/abilities/Bomb.h"
#include "content/abilities/EMPBomb.h"
#include "content/abilities/Teleport.h"
#include "content/json/FieldTable.h"
#include "content/research/ResearchItemLoader.h"
#include "content/research/UpgradeLoader.h"

namespace gridhold {

std::unique_ptr<Ability> AbilityLoader::Load(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                             const ContentDatabase& content, ReferenceResolver& references)
{
    // The name on the left is compared with the file's kind, so "Bomb" runs LoadAbility<Bomb>. A
    // new kind needs a row here, an UpgradeType and AddFields overloads for its ability and its
    // upgrade class.
    return ResearchItemLoader::LoadKind<Ability>({document, id, file, content, references},
                                                 {{"AirStrike", &LoadAbility<AirStrike>},
                                                  {"Bomb", &LoadAbility<Bomb>},
                                                  {"EMPBomb", &LoadAbility<EMPBomb>},
                                                  {"Teleport", &LoadAbility<Teleport>}});
}

// The upgrade class comes from the ability class itself, so the two cannot be paired wrongly. For
// AirStrike, TUpgrade is AreaDamageUpgrade, and the two AddFields calls resolve to the overloads
// for those two types.
template <typename TAbility>
std::unique_ptr<Ability> AbilityLoader::LoadAbility(const ResearchItemSource& source)
{
    using TUpgrade = typename TAbility::UpgradeType;

    FieldTable<TUpgrade> upgradeFields;
    upgradeFields.Include(UpgradeLoader::UpgradeFields());
    AddFields(upgradeFields);
    FieldTable<TAbility> fields;
    fields.Include(AbilityFields());
    AddFields(fields);
    // The lambda refers to upgradeFields instead of copying it, so that table has to outlive the
    // read below.
    fields.Custom("Upgrades", [&upgradeFields](JsonObjectReader& reader, std::string_view field, TAbility& ability) {
        std::vector<TUpgrade> upgrades;
        // Each entry is read into the element just added, before the next one is added; a
        // reference kept longer could dangle once the vector grows.
        reader.Objects(field, [&](JsonObjectReader& entry, std::size_t) { upgradeFields.Read(entry, upgrades.emplace_back()); });
        ability._upgrades = UpgradeList<TUpgrade>(std::move(upgrades));
    });
    return ResearchItemLoader::Read<TAbility>(source, [&fields](JsonObjectReader& reader, TAbility& ability) { fields.Read(reader, ability); });
}

// The rows common to all ability kinds. They are written for the base class and included in the
// table of the concrete kind.
FieldTable<Ability> AbilityLoader::AbilityFields()
{
    FieldTable<Ability> fields;
    fields.Field("SelectActionId", &Ability::_selectActionId)
        .Field("ApplyActionId", &Ability::_applyActionId)
        .Field("Icon", &Ability::_icon)
        .Field("IngameBackgroundIcon", &Ability::_ingameBackgroundIcon)
        .Field("IngameForegroundIcon", &Ability::_ingameForegroundIcon)
        .Field("Cooldown", &Ability::_cooldown, 0.0f);
    return fields;
}

void AbilityLoader::AddFields(FieldTable<AirStrike>& fields)
{
    // The last number is the lowest value accepted. The plane speed starts at 0.001 instead of 0,
    // so a plane cannot stand still; the drop points have no limit, as offsets may be negative.
    fields.Field("Damage", &AirStrike::_damage, 0.0f)
        .Field("Range", &AirStrike::_range, 0.0f)
        .Field("PlaneSpeed", &AirStrike::_planeSpeed, 0.001f)
        .Field("BombDropPoints", &AirStrike::_bombDropPoints);
}

void AbilityLoader::AddFields(FieldTable<Bomb>& fields)
{
    // The limit is written in the type of the field: 0 for the whole-number damage, 0.0f for the
    // floats.
    fields.Field("Timer", &Bomb::_timer, 0.0f).Field("Damage", &Bomb::_damage, 0).Field("Range", &Bomb::_range, 0.0f);
}

void AbilityLoader::AddFields(FieldTable<EMPBomb>& fields)
{
    fields.Field("Timer", &EMPBomb::_timer, 0.0f)
        .Field("FreezingDuration", &EMPBomb::_freezingDuration, 0.0f)
        .Field("Damage", &EMPBomb::_damage, 0)
        .Field("ShieldDamage", &EMPBomb::_shieldDamage, 0)
        .Field("Range", &EMPBomb::_range, 0.0f);
}

void AbilityLoader::AddFields(FieldTable<Teleport>& fields)
{
    fields.Field("Duration", &Teleport::_duration, 0.0f).Field("Damage", &Teleport::_damage, 0).Field("Radius", &Teleport::_radius, 0.0f);
}

// Serves both the air strike and the bomb, whose upgrade names are aliases of this one class.
void AbilityLoader::AddFields(FieldTable<AreaDamageUpgrade>& fields)
{
    fields.Field("Range", &AreaDamageUpgrade::_range, &UpgradeLoader::ReadFloatModifier)
        .Field("Damage", &AreaDamageUpgrade::_damage, &UpgradeLoader::ReadFloatModifier);
}

// Timer and Damage have no row here, so an upgrade cannot change an EMP bomb's fuse or its plain
// damage.
void AbilityLoader::AddFields(FieldTable<EMPBombUpgrade>& fields)
{
    fields.Field("Range", &EMPBombUpgrade::_range, &UpgradeLoader::ReadFloatModifier)
        .Field("ShieldDamage", &EMPBombUpgrade::_shieldDamage, &UpgradeLoader::ReadFloatModifier)
        .Field("FreezingDuration", &EMPBombUpgrade::_freezingDuration, &UpgradeLoader::ReadFloatModifier);
}

// The radius has no row, so it stays as the ability file sets it.
void AbilityLoader::AddFields(FieldTable<TeleportUpgrade>& fields)
{
    fields.Field("Duration", &TeleportUpgrade::_duration, &UpgradeLoader::ReadFloatModifier)
        .Field("Damage", &TeleportUpgrade::_damage, &UpgradeLoader::ReadFloatModifier);
}

} // namespace gridhold
