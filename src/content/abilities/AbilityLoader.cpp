#include "content/abilities/AbilityLoader.h"

#include "content/abilities/AirStrike.h"
#include "content/abilities/Bomb.h"
#include "content/abilities/EMPBomb.h"
#include "content/json/JsonObjectReader.h"
#include "content/research/ResearchItemLoader.h"
#include "content/abilities/Teleport.h"
#include "content/research/UpgradeLoader.h"

namespace gridhold {

std::unique_ptr<Ability> AbilityLoader::Load(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                             const ContentDatabase& content, ReferenceResolver& references)
{
    return ResearchItemLoader::LoadKind<Ability>({document, id, file, content, references},
                                                 {{"AirStrike", &LoadAbility<AirStrike>},
                                                  {"Bomb", &LoadAbility<Bomb>},
                                                  {"EMPBomb", &LoadAbility<EMPBomb>},
                                                  {"Teleport", &LoadAbility<Teleport>}});
}

template <typename TAbility>
std::unique_ptr<Ability> AbilityLoader::LoadAbility(const ResearchItemSource& source)
{
    using TUpgrade = typename TAbility::UpgradeType;

    return ResearchItemLoader::Read<TAbility>(source, [](JsonObjectReader& reader, TAbility& ability) {
        ReadAbility(reader, ability);
        ReadValues(reader, ability);
        std::vector<TUpgrade> upgrades;
        reader.Objects("Upgrades", [&](JsonObjectReader& entry, std::size_t) {
            TUpgrade upgrade;
            UpgradeLoader::ReadUpgrade(entry, upgrade);
            ReadModifiers(entry, upgrade);
            upgrades.push_back(std::move(upgrade));
        });
        ability._upgrades = UpgradeList<TUpgrade>(std::move(upgrades));
    });
}

void AbilityLoader::ReadAbility(JsonObjectReader& reader, Ability& ability)
{
    ability._selectActionId = reader.String("SelectActionId");
    ability._applyActionId = reader.String("ApplyActionId");
    ability._icon = reader.String("Icon");
    ability._ingameBackgroundIcon = reader.String("IngameBackgroundIcon");
    ability._ingameForegroundIcon = reader.String("IngameForegroundIcon");
    ability._cooldown = reader.Float("Cooldown", 0.0f, 0.0f);
}

void AbilityLoader::ReadValues(JsonObjectReader& reader, AirStrike& ability)
{
    ability._damage = reader.Float("Damage", 0.0f, 0.0f);
    ability._range = reader.Float("Range", 0.0f, 0.0f);
    ability._planeSpeed = reader.Float("PlaneSpeed", 3.0f, 0.001f);
    ability._bombDropPoints = reader.Vector2List("BombDropPoints");
}

void AbilityLoader::ReadValues(JsonObjectReader& reader, Bomb& ability)
{
    ability._timer = reader.Float("Timer", 0.0f, 0.0f);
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

void AbilityLoader::ReadModifiers(JsonObjectReader& reader, EMPBombUpgrade& upgrade)
{
    upgrade._range = UpgradeLoader::ReadFloatModifier(reader, "Range");
    upgrade._shieldDamage = UpgradeLoader::ReadFloatModifier(reader, "ShieldDamage");
    upgrade._freezingDuration = UpgradeLoader::ReadFloatModifier(reader, "FreezingDuration");
}

void AbilityLoader::ReadModifiers(JsonObjectReader& reader, TeleportUpgrade& upgrade)
{
    upgrade._duration = UpgradeLoader::ReadFloatModifier(reader, "Duration");
    upgrade._damage = UpgradeLoader::ReadFloatModifier(reader, "Damage");
}

} // namespace gridhold
