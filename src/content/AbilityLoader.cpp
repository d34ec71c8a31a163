/*
 * Turns one ability's JSON document into an object of the kind it names. Load picks the class from
 * the Kind field, and LoadKind then reads the common settings, the kind's own values and its
 * upgrades in a single pass over the document before the upgrade tree is checked. Overloads of
 * ReadValues and ReadModifiers supply what differs between kinds. Problems are reported against
 * the content file, and links to campaign levels go through the reference resolver.
 */
#include "content/AbilityLoader.h"

#include "content/AirStrike.h"
#include "content/Bomb.h"
#include "content/ContentDatabase.h"
#include "content/EMPBomb.h"
#include "content/JsonObjectReader.h"
#include "content/KindField.h"
#include "content/ReferenceResolver.h"
#include "content/Teleport.h"
#include "content/UpgradeLoader.h"

#include <nlohmann/json.hpp>

namespace gridhold {

std::unique_ptr<Ability> AbilityLoader::Load(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                             const ContentDatabase& content, ReferenceResolver& references)
{
    // The match is exact, so "bomb" is as unknown as a missing name. A new kind needs a branch
    // here and its name in the list reported below.
    const std::string kind = ReadKindField(document);
    if (kind == "AirStrike") {
        return LoadKind<AirStrike>(document, id, file, content, references);
    }
    if (kind == "Bomb") {
        return LoadKind<Bomb>(document, id, file, content, references);
    }
    if (kind == "EMPBomb") {
        return LoadKind<EMPBomb>(document, id, file, content, references);
    }
    if (kind == "Teleport") {
        return LoadKind<Teleport>(document, id, file, content, references);
    }
    ReportUnknownKind(document, file, "AirStrike, Bomb, EMPBomb, Teleport");
    return nullptr;
}

// Works for a class that offers an UpgradeType and has matching ReadValues and ReadModifiers
// overloads. Writing private fields relies on AbilityLoader being a friend of Ability and of the
// kind itself, since friendship is not inherited.
template <typename TAbility>
std::unique_ptr<Ability> AbilityLoader::LoadKind(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                                 const ContentDatabase& content, ReferenceResolver& references)
{
    using TUpgrade = typename TAbility::UpgradeType;

    auto ability = std::make_unique<TAbility>();
    ability->_id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        // The kind has already chosen TAbility, so the returned text is not used.
        reader.String("Kind");
        ReadAbility(reader, *ability, content, references);
        // The static type TAbility picks the overload; through an Ability reference the call would
        // not compile.
        ReadValues(reader, *ability);
        std::vector<TUpgrade> upgrades;
        reader.Objects("Upgrades", [&](JsonObjectReader& entry, std::size_t) {
            TUpgrade upgrade;
            UpgradeLoader::ReadUpgrade(entry, upgrade);
            ReadModifiers(entry, upgrade);
            upgrades.push_back(std::move(upgrade));
        });
        // Entries keep the order in which the reader hands them over, and a document that yields
        // none gives an empty list.
        ability->_upgrades = UpgradeList<TUpgrade>(std::move(upgrades));
    });
    // Has to follow the read, because only then are both the tree and the upgrades in place.
    UpgradeLoader::CheckTree(*ability, file);
    // Reached whatever the reader reported, so a null result from Load means an unknown kind, not
    // a bad value.
    return ability;
}

void AbilityLoader::ReadAbility(JsonObjectReader& reader, Ability& ability, const ContentDatabase& content,
                                ReferenceResolver& references)
{
    ability._selectActionId = reader.String("SelectActionId");
    ability._applyActionId = reader.String("ApplyActionId");
    ability._tree = UpgradeLoader::ReadTree(reader, "Tree");
    ability._icon = reader.String("Icon");
    ability._template = reader.NonEmptyString("Template", true);
    ability._ingameBackgroundIcon = reader.String("IngameBackgroundIcon");
    ability._ingameForegroundIcon = reader.String("IngameForegroundIcon");
    ability._cooldown = reader.Float("Cooldown", 0.0f, 0.0f);
    ability._nameLocalizationKey = reader.Key("NameLocalizationKey");
    ability._descLocalizationKey = reader.Key("DescLocalizationKey");
    ability._encyclopediaNameLocalizationKey = reader.Key("EncyclopediaNameLocalizationKey");
    ability._encyclopediaDescLocalizationKey = reader.Key("EncyclopediaDescLocalizationKey");
    ability._encyclopediaIcon = reader.String("EncyclopediaIcon");
    ability._unlockWithLevel = reader.Bool("UnlockWithLevel", false);
    // Must stay below the UnlockWithLevel read: the flag is passed on here, and earlier it would
    // still be its initial false.
    references.Require(content.CampaignLevels(), reader.File(), reader.Pointer("TargetLevel"), reader.Id("TargetLevel"),
                       ability._targetLevel, ability._unlockWithLevel);
}

void AbilityLoader::ReadValues(JsonObjectReader& reader, AirStrike& ability)
{
    ability._damage = reader.Float("Damage", 0.0f, 0.0f);
    ability._range = reader.Float("Range", 0.0f, 0.0f);
    // The 3.0 repeats the initial value of _planeSpeed in AirStrike, so change the two together.
    ability._planeSpeed = reader.Float("PlaneSpeed", 3.0f, 0.001f);
    ability._bombDropPoints = reader.Vector2List("BombDropPoints");
}

void AbilityLoader::ReadValues(JsonObjectReader& reader, Bomb& ability)
{
    ability._timer = reader.Float("Timer", 0.0f, 0.0f);
    // Damage is a whole number here and for the EMP bomb and teleport, while the air strike reads
    // a float.
    ability._damage = reader.Int("Damage", 0, 0);
    ability._range = reader.Float("Range", 0.0f, 0.0f);
}

void AbilityLoader::ReadValues(JsonObjectReader& reader, EMPBomb& ability)
{
    ability._timer = reader.Float("Timer", 0.0f, 0.0f);
    ability._freezingDuration = reader.Float("FreezingDuration", 0.0f, 0.0f);
    ability._damage = reader.Int("Damage", 0, 0);
    ability._shieldDamage = reader.Int("ShieldDamage", 0, 0);
    ability._range = reader.Float("Range", 0.0f, 0.0f);
}

void AbilityLoader::ReadValues(JsonObjectReader& reader, Teleport& ability)
{
    ability._duration = reader.Float("Duration", 0.0f, 0.0f);
    ability._damage = reader.Int("Damage", 0, 0);
    ability._radius = reader.Float("Radius", 0.1f, 0.0f);
}

void AbilityLoader::ReadModifiers(JsonObjectReader& reader, AirStrikeUpgrade& upgrade)
{
    upgrade._range = UpgradeLoader::ReadFloatModifier(reader, "Range");
    upgrade._damage = UpgradeLoader::ReadFloatModifier(reader, "Damage");
}

void AbilityLoader::ReadModifiers(JsonObjectReader& reader, BombUpgrade& upgrade)
{
    upgrade._range = UpgradeLoader::ReadFloatModifier(reader, "Range");
    upgrade._damage = UpgradeLoader::ReadFloatModifier(reader, "Damage");
}

// Timer and plain damage have no modifier, so an upgrade entry cannot change them through this
// reader.
void AbilityLoader::ReadModifiers(JsonObjectReader& reader, EMPBombUpgrade& upgrade)
{
    upgrade._range = UpgradeLoader::ReadFloatModifier(reader, "Range");
    upgrade._shieldDamage = UpgradeLoader::ReadFloatModifier(reader, "ShieldDamage");
    upgrade._freezingDuration = UpgradeLoader::ReadFloatModifier(reader, "FreezingDuration");
}

// Duration and damage can be upgraded; the radius has no modifier here.
void AbilityLoader::ReadModifiers(JsonObjectReader& reader, TeleportUpgrade& upgrade)
{
    upgrade._duration = UpgradeLoader::ReadFloatModifier(reader, "Duration");
    upgrade._damage = UpgradeLoader::ReadFloatModifier(reader, "Damage");
}

} // namespace gridhold
