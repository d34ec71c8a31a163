/*
 * Turns a tower's JSON document into a unit object and reports content problems against its file.
 * Load picks a loader by kind; LoadTower builds field tables for upgrades, levels and the unit,
 * nests them and has ResearchItemLoader::Read apply them. Each level or upgrade table joins a
 * shared part with an AddFields overload chosen by its type, so a new kind needs both overloads
 * and an entry in Load. Guns get a further pass that matches barrels to projectiles. The checks
 * written here report and carry on, so one load can list several problems.
 */
#include "content/units/UnitLoader.h"

#include "content/json/FieldTable.h"
#include "content/research/ResearchItemLoader.h"
#include "content/research/UpgradeLoader.h"
#include "content/units/FreezeTowerUnit.h"
#include "content/units/GunTowerUnit.h"
#include "content/units/LaserTowerUnit.h"
#include "content/units/RadarTowerUnit.h"
#include "content/units/TeslaTowerUnit.h"

#include <fmt/format.h>

#include <algorithm>

namespace gridhold {
namespace {

// The trailing 0 is the lowest amount accepted; zero asks for no instances up front.
FieldTable<TemplateSpawnConfig> SpawnConfigFields()
{
    FieldTable<TemplateSpawnConfig> fields;
    fields.Required("Template", &TemplateSpawnConfig::Template).Field("PreloadAmount", &TemplateSpawnConfig::PreloadAmount, 0);
    return fields;
}

// Only Template is required, because barrels and spawn configs refer to a projectile by that name.
// The numbers after the members are lower limits: Speed starts at 0.001 instead of 0, so a
// projectile that would never move is rejected.
FieldTable<ProjectileConfig> ProjectileFields()
{
    FieldTable<ProjectileConfig> fields;
    fields.Required("Template", &ProjectileConfig::Template)
        .Field("Kind", &ProjectileConfig::Kind)
        .Field("Speed", &ProjectileConfig::Speed, 0.001f)
        .Field("BulletRadius", &ProjectileConfig::BulletRadius, 0.0f)
        .Field("Sprite", &ProjectileConfig::Sprite)
        .Field("Trail", &ProjectileConfig::Trail)
        .Field("ExplosionEffectName", &ProjectileConfig::ExplosionEffectName)
        .Field("UseDamageAsCount", &ProjectileConfig::UseDamageAsCount)
        .Field("ExplosionParticlesCount", &ProjectileConfig::ExplosionParticlesCount, 0);
    return fields;
}

// Projectile is required because CheckBarrels later looks it up by name among the unit's
// projectiles.
FieldTable<GunBarrelConfig> BarrelFields()
{
    FieldTable<GunBarrelConfig> fields;
    fields.Field("Kind", &GunBarrelConfig::Kind)
        .Required("Projectile", &GunBarrelConfig::Projectile)
        .Field("Position", &GunBarrelConfig::Position)
        .Field("EmitParticles", &GunBarrelConfig::EmitParticles)
        .Field("ParticlesCount", &GunBarrelConfig::ParticlesCount, 0)
        .Field("SparklePositions", &GunBarrelConfig::SparklePositions)
        .Field("MultipleParticlesCount", &GunBarrelConfig::MultipleParticlesCount, 0);
    return fields;
}

// Each projectile is preloaded by an internal spawn config and described once.
void ReadProjectiles(JsonObjectReader& reader, std::string_view field, const FieldTable<ProjectileConfig>& projectileFields,
                     const std::vector<TemplateSpawnConfig>& spawnConfigs, std::vector<ProjectileConfig>& projectiles)
{
    // The index is the entry's place in the JSON array, so the pointer built from it leads to the
    // faulty entry: index 2 of "Projectiles" ends in "/2/Template".
    reader.Objects(field, [&](JsonObjectReader& entry, std::size_t index) {
        ProjectileConfig projectile;
        projectileFields.Read(entry, projectile);
        // Generic over the config type, so the same comparison serves both the spawn configs and
        // the projectiles read so far.
        const auto isTemplate = [&](const auto& config) { return config.Template == projectile.Template; };
        const std::string pointer = reader.Pointer(field, index) + "/Template";
        // An empty template is left out of both checks, as there is no name to compare.
        if (!projectile.Template.empty() && std::none_of(spawnConfigs.begin(), spawnConfigs.end(), isTemplate)) {
            reader.File().Report(pointer, "expected a template listed in InternalTemplateSpawnConfigs, found \"" + projectile.Template + "\"");
        }
        // Must run before the push_back below, or every projectile would find itself and count as
        // a repeat.
        if (!projectile.Template.empty() && std::any_of(projectiles.begin(), projectiles.end(), isTemplate)) {
            reader.File().Report(pointer, "expected each projectile once, found \"" + projectile.Template + "\" again");
        }
        // An entry with a problem is kept too, so barrels naming it do not raise a second,
        // misleading "not listed" report. The move comes last because the checks above still read
        // the projectile.
        projectiles.push_back(std::move(projectile));
    });
}

} // namespace

// The kind names are the accepted values of the file's "Kind" field. Gun has its own entry because
// its barrels need checking after the read; the other four use the generic loader directly.
std::unique_ptr<Unit> UnitLoader::Load(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                       const ContentDatabase& content, ReferenceResolver& references)
{
    return ResearchItemLoader::LoadKind<Unit>({document, id, file, content, references},
                                              {{"Gun", &LoadGun},
                                               {"Laser", &LoadTower<LaserTowerUnit>},
                                               {"Tesla", &LoadTower<TeslaTowerUnit>},
                                               {"Freeze", &LoadTower<FreezeTowerUnit>},
                                               {"Radar", &LoadTower<RadarTowerUnit>}});
}

std::unique_ptr<Unit> UnitLoader::LoadGun(const ResearchItemSource& source)
{
    std::unique_ptr<Unit> unit = LoadTower<GunTowerUnit>(source);
    // The cast holds because LoadTower<GunTowerUnit> creates exactly that type. The check waits
    // for the whole unit, since barrels sit under Levels while their projectiles sit in a separate
    // list.
    CheckBarrels(static_cast<const GunTowerUnit&>(*unit), source.File);
    return unit;
}

// The tables and lambdas below are locals that refer to one another by reference, so they must all
// outlive the Read call at the end; none of them may be stored beyond this function.
template <typename TUnit>
std::unique_ptr<Unit> UnitLoader::LoadTower(const ResearchItemSource& source)
{
    using TLevel = typename TUnit::LevelType;
    using TUpgrade = typename TUnit::UpgradeType;

    const FieldTable<TUpgrade> upgradeFields = UpgradeFields<TUpgrade>();
    // Shared by level upgrades and common upgrades. The items are collected in a vector first, and
    // the finished UpgradeList then replaces whatever the target list held.
    const auto readUpgrades = [&upgradeFields](JsonObjectReader& reader, std::string_view field, UpgradeList<TUpgrade>& list) {
        std::vector<TUpgrade> upgrades;
        // Each item is read in place right after it is appended; the reference from emplace_back
        // is not kept, as the next append may move the elements.
        reader.Objects(field, [&](JsonObjectReader& item, std::size_t) { upgradeFields.Read(item, upgrades.emplace_back()); });
        list = UpgradeList<TUpgrade>(std::move(upgrades));
    };
    // A level wraps its upgrades in an object, "Upgrades": {"Items": [...]}, whereas the unit's
    // "CommonUpgrades" is read as the array itself. Hence this extra table for levels only.
    FieldTable<UpgradeList<TUpgrade>> levelUpgradeFields;
    levelUpgradeFields.Custom("Items", readUpgrades);
    FieldTable<TLevel> levelFields = LevelFields<TLevel>();
    levelFields.Object("Upgrades", &TLevel::_upgrades, std::move(levelUpgradeFields));

    FieldTable<TUnit> fields;
    // The fields common to all towers come first, then the two lists whose element types depend on
    // the kind.
    fields.Include(UnitFields())
        .Custom("Levels",
                [&levelFields](JsonObjectReader& reader, std::string_view field, TUnit& unit) {
                    const std::size_t count = reader.Objects(field, [&](JsonObjectReader& entry, std::size_t) {
                        levelFields.Read(entry, unit._levels.emplace_back());
                    });
                    // An empty list is reported, but the unit is still read on, with no levels in
                    // it.
                    if (count == 0) {
                        reader.File().Report(reader.Pointer(field), "expected at least one level, found none");
                    }
                })
        .Custom("CommonUpgrades", [&readUpgrades](JsonObjectReader& reader, std::string_view field, TUnit& unit) {
            readUpgrades(reader, field, unit._commonUpgrades);
        });
    return ResearchItemLoader::Read<TUnit>(source, [&fields](JsonObjectReader& reader, TUnit& unit) { fields.Read(reader, unit); });
}

// Holds what does not depend on the tower kind, so it is written against Unit and included in each
// kind's table.
FieldTable<Unit> UnitLoader::UnitFields()
{
    FieldTable<Unit> fields;
    fields.Field("BuildActionId", &Unit::_buildActionId)
        .Field("UpgradeActionId", &Unit::_upgradeActionId)
        .Field("SellActionId", &Unit::_sellActionId)
        .Field("HangarIcon", &Unit::_hangarIcon)
        .Field("HangarLockedIcon", &Unit::_hangarLockedIcon)
        .Field("PreviewImage", &Unit::_previewImage)
        .Field("PlaceIcon", &Unit::_placeIcon)
        .Field("TowerType", &Unit::_towerType)
        .Field("TargetEnemyType", &Unit::_targetEnemyType)
        .Each("InternalTemplateSpawnConfigs", &Unit::_internalTemplateSpawnConfigs, SpawnConfigFields())
        .Custom("Projectiles", [projectileFields = ProjectileFields()](JsonObjectReader& reader, std::string_view field, Unit& unit) {
            ReadProjectiles(reader, field, projectileFields, unit._internalTemplateSpawnConfigs, unit._projectiles);
        })
        .Key("DeployDescLocalizationKey", &Unit::_deployDescLocalizationKey);
    return fields;
}

// Range is absent here although TowerLevel stores it: each AddFields overload registers it. A new
// kind that forgets it would leave the range at its default of 0.
template <typename TLevel>
FieldTable<TLevel> UnitLoader::LevelFields()
{
    FieldTable<TLevel> fields;
    fields.Required("Id", &TLevel::_id)
        .Field("Price", &TLevel::_price, 0)
        .Field("BuildPrice", &TLevel::_buildPrice, 0)
        .Field("SellPrice", &TLevel::_sellPrice, 0)
        .Field("Icon", &TLevel::_icon)
        .Field("EncyclopediaIcon", &TLevel::_encyclopediaIcon)
        .Key("NameLocalizationKey", &TLevel::_nameLocalizationKey)
        .Key("DescLocalizationKey", &TLevel::_descLocalizationKey)
        .Key("EncyclopediaNameLocalizationKey", &TLevel::_encyclopediaNameLocalizationKey)
        .Key("EncyclopediaDescLocalizationKey", &TLevel::_encyclopediaDescLocalizationKey)
        .Field("Health", &TLevel::_health, 0);
    // Overload resolution on FieldTable<TLevel> selects the kind's own fields at compile time, so
    // a level type without an overload does not build.
    AddFields(fields);
    return fields;
}

// As with levels, Range is left to the AddFields overloads. The third argument is a function that
// parses a modifier here, not a lower limit as in the level tables.
template <typename TUpgrade>
FieldTable<TUpgrade> UnitLoader::UpgradeFields()
{
    FieldTable<TUpgrade> fields;
    fields.Include(UpgradeLoader::UpgradeFields())
        .Field("Health", &TUpgrade::_health, &UpgradeLoader::ReadIntModifier)
        .Field("BuildPrice", &TUpgrade::_buildPrice, &UpgradeLoader::ReadIntModifier);
    AddFields(fields);
    return fields;
}

void UnitLoader::CheckBarrels(const GunTowerUnit& unit, const ContentFile& file)
{
    for (std::size_t levelIndex = 0; levelIndex < unit.Levels().size(); ++levelIndex) {
        const auto& barrels = unit.Levels()[levelIndex].Barrels();
        for (std::size_t barrelIndex = 0; barrelIndex < barrels.size(); ++barrelIndex) {
            const GunBarrelConfig& barrel = barrels[barrelIndex];
            // Rebuilds the JSON path from the indices, so it relies on levels and barrels keeping
            // file order. The first barrel of the second level gives
            // "/Levels/1/Barrels/0/Projectile".
            const std::string pointer = fmt::format("/Levels/{}/Barrels/{}/Projectile", levelIndex, barrelIndex);
            const ProjectileConfig* projectile = unit.FindProjectile(barrel.Projectile);
            if (projectile == nullptr) {
                file.Report(pointer, "expected a template listed in Projectiles, found \"" + barrel.Projectile + "\"");
            } else if (projectile->Kind != barrel.FiredKind()) {
                file.Report(pointer, fmt::format("expected a {} projectile for a {} barrel, found a {} one",
                                                 EnumName(barrel.FiredKind()), EnumName(barrel.Kind), EnumName(projectile->Kind)));
            }
        }
    }
}

void UnitLoader::AddFields(FieldTable<GunTowerLevel>& fields)
{
    fields.Field("Damage", &GunTowerLevel::_damage, 0.0f)
        .Field("CustomDamageSetings", &GunTowerLevel::_customDamageSetings)
        .Field("DamageModifierSettings", &GunTowerLevel::_damageModifierSettings, &UpgradeLoader::ReadDamageModifierSettings)
        // The shot period is 60 / Firerate seconds, so a gun needs a positive rate.
        .Field("Firerate", &GunTowerLevel::_firerate, 0.001f)
        .Field("Range", &GunTowerLevel::_range, 0.0f)
        .Field("HighTileRangeMultiplier", &GunTowerLevel::_highTileRangeMultiplier, 0.0f)
        .Field("SplashDamage", &GunTowerLevel::_splashDamage)
        .Field("SplashDamageRange", &GunTowerLevel::_splashDamageRange, 0.0f)
        .Field("Penetration", &GunTowerLevel::_penetration)
        .Field("PenetrationCount", &GunTowerLevel::_penetrationCount, 0)
        .Each("Barrels", &GunTowerLevel::_barrels, BarrelFields())
        .Field("ShotSound", &GunTowerLevel::_shotSound);
}

// Laser and Tesla levels share storage for the effect their beam leaves on a target; only the JSON
// names differ. With markField "SpeedModifier", the keys "SpeedModifier" and
// "SpeedModifierDuration" fill _markModifier and _markDuration. TargetsCount has a minimum of 1,
// so a beam cannot be set to hit nobody.
template <typename TLevel>
void UnitLoader::AddBeamFields(FieldTable<TLevel>& fields, const std::string& markField)
{
    fields.Field("Damage", &TLevel::_damage, 0.0f)
        .Field("Range", &TLevel::_range, 0.0f)
        .Field(markField, &TLevel::_markModifier, 0.0f)
        .Field(markField + "Duration", &TLevel::_markDuration, 0.0f)
        .Field("TargetsCount", &TLevel::_targetsCount, 1)
        .Field("HighTileRangeMultiplier", &TLevel::_highTileRangeMultiplier, 0.0f);
}

// The mark is read as a damage modifier, from "DamageModifier" and "DamageModifierDuration".
void UnitLoader::AddFields(FieldTable<LaserTowerLevel>& fields)
{
    AddBeamFields(fields, "DamageModifier");
}

// The mark is read as a speed modifier.
void UnitLoader::AddFields(FieldTable<TeslaTowerLevel>& fields)
{
    AddBeamFields(fields, "SpeedModifier");
}

void UnitLoader::AddFields(FieldTable<FreezeTowerLevel>& fields)
{
    fields.Field("Range", &FreezeTowerLevel::_range, 0.0f).Field("SpeedDecreaser", &FreezeTowerLevel::_speedDecreaser, 0.0f);
}

// RangeBooster is a percentage: 25 makes RangeMultiplier() return 1.25. The lower limit of 0 keeps
// that multiplier from falling below 1.
void UnitLoader::AddFields(FieldTable<RadarTowerLevel>& fields)
{
    fields.Field("Range", &RadarTowerLevel::_range, 0.0f).Field("RangeBooster", &RadarTowerLevel::_rangeBooster, 0.0f);
}

// Some keys differ from those of the gun level: the upgrade reads "SplashRange" where the level
// reads "SplashDamageRange".
void UnitLoader::AddFields(FieldTable<GunTowerUpgrade>& fields)
{
    fields.Field("Damage", &GunTowerUpgrade::_damage, &UpgradeLoader::ReadFloatModifier)
        .Field("CustomDamageSetings", &GunTowerUpgrade::_customDamageSetings)
        .Field("DamageModifierSettings", &GunTowerUpgrade::_damageModifierSettings, &UpgradeLoader::ReadDamageModifierSettings)
        .Field("Range", &GunTowerUpgrade::_range, &UpgradeLoader::ReadFloatModifier)
        .Field("Firerate", &GunTowerUpgrade::_firerate, &UpgradeLoader::ReadFloatModifier)
        .Field("SplashRange", &GunTowerUpgrade::_splashRange, &UpgradeLoader::ReadFloatModifier)
        .Field("Penetration", &GunTowerUpgrade::_penetration, &UpgradeLoader::ReadIntModifier);
}

// Target count and high-tile range have no entry here, so a laser upgrade cannot change them
// through this table.
void UnitLoader::AddFields(FieldTable<LaserTowerUpgrade>& fields)
{
    fields.Field("Damage", &LaserTowerUpgrade::_damage, &UpgradeLoader::ReadFloatModifier)
        .Field("Range", &LaserTowerUpgrade::_range, &UpgradeLoader::ReadFloatModifier)
        .Field("DamageModifier", &LaserTowerUpgrade::_damageModifier, &UpgradeLoader::ReadFloatModifier)
        .Field("DamageModifierDuration", &LaserTowerUpgrade::_damageModifierDuration, &UpgradeLoader::ReadFloatModifier);
}

// The key is "TargetCount" here but "TargetsCount" in the level, so the two are not
// interchangeable in content files.
void UnitLoader::AddFields(FieldTable<TeslaTowerUpgrade>& fields)
{
    fields.Field("Damage", &TeslaTowerUpgrade::_damage, &UpgradeLoader::ReadFloatModifier)
        .Field("Range", &TeslaTowerUpgrade::_range, &UpgradeLoader::ReadFloatModifier)
        .Field("SpeedModifier", &TeslaTowerUpgrade::_speedModifier, &UpgradeLoader::ReadFloatModifier)
        .Field("SpeedModifierDuration", &TeslaTowerUpgrade::_speedModifierDuration, &UpgradeLoader::ReadFloatModifier)
        .Field("TargetCount", &TeslaTowerUpgrade::_targetCount, &UpgradeLoader::ReadIntModifier);
}

// The modifier's key is "EnemySpeedDecreaserMultiplier", while the level value is named
// "SpeedDecreaser".
void UnitLoader::AddFields(FieldTable<FreezeTowerUpgrade>& fields)
{
    fields.Field("Range", &FreezeTowerUpgrade::_range, &UpgradeLoader::ReadFloatModifier)
        .Field("EnemySpeedDecreaserMultiplier", &FreezeTowerUpgrade::_enemySpeedDecreaserMultiplier, &UpgradeLoader::ReadFloatModifier);
}

// Both keys match those of the radar level, but hold modifiers instead of plain numbers.
void UnitLoader::AddFields(FieldTable<RadarTowerUpgrade>& fields)
{
    fields.Field("Range", &RadarTowerUpgrade::_range, &UpgradeLoader::ReadFloatModifier)
        .Field("RangeBooster", &RadarTowerUpgrade::_rangeBooster, &UpgradeLoader::ReadFloatModifier);
}

} // namespace gridhold
