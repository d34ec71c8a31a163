#include "content/units/UnitLoader.h"

#include "content/units/FreezeTowerUnit.h"
#include "content/units/GunTowerUnit.h"
#include "content/json/JsonObjectReader.h"
#include "content/units/LaserTowerUnit.h"
#include "content/units/RadarTowerUnit.h"
#include "content/research/ResearchItemLoader.h"
#include "content/units/TeslaTowerUnit.h"
#include "content/research/UpgradeLoader.h"

#include <fmt/format.h>

#include <algorithm>

namespace gridhold {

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
    CheckBarrels(static_cast<const GunTowerUnit&>(*unit), source.File);
    return unit;
}

template <typename TUnit>
std::unique_ptr<Unit> UnitLoader::LoadTower(const ResearchItemSource& source)
{
    using TLevel = typename TUnit::LevelType;
    using TUpgrade = typename TUnit::UpgradeType;

    return ResearchItemLoader::Read<TUnit>(source, [&source](JsonObjectReader& reader, TUnit& unit) {
        ReadUnit(reader, unit);
        const std::size_t levelCount = reader.Objects("Levels", [&](JsonObjectReader& entry, std::size_t) {
            TLevel level;
            ReadLevel(entry, level);
            std::vector<TUpgrade> upgrades;
            entry.Object("Upgrades", [&](JsonObjectReader& list) {
                list.Objects("Items", [&](JsonObjectReader& item, std::size_t) { upgrades.push_back(ReadUpgrade<TUpgrade>(item)); });
            });
            level._upgrades = UpgradeList<TUpgrade>(std::move(upgrades));
            unit._levels.push_back(std::move(level));
        });
        if (levelCount == 0) {
            source.File.Report("/Levels", "expected at least one level, found none");
        }
        std::vector<TUpgrade> common;
        reader.Objects("CommonUpgrades", [&](JsonObjectReader& item, std::size_t) { common.push_back(ReadUpgrade<TUpgrade>(item)); });
        unit._commonUpgrades = UpgradeList<TUpgrade>(std::move(common));
    });
}

void UnitLoader::ReadUnit(JsonObjectReader& reader, Unit& unit)
{
    unit._buildActionId = reader.String("BuildActionId");
    unit._upgradeActionId = reader.String("UpgradeActionId");
    unit._sellActionId = reader.String("SellActionId");
    unit._hangarIcon = reader.String("HangarIcon");
    unit._hangarLockedIcon = reader.String("HangarLockedIcon");
    unit._previewImage = reader.String("PreviewImage");
    unit._placeIcon = reader.String("PlaceIcon");
    unit._towerType = reader.Enum("TowerType", TowerType::Active);
    unit._targetEnemyType = reader.Enum("TargetEnemyType", EnemyType::Ground);
    reader.Objects("InternalTemplateSpawnConfigs", [&](JsonObjectReader& entry, std::size_t) {
        unit._internalTemplateSpawnConfigs.push_back({entry.NonEmptyString("Template", true), entry.Int("PreloadAmount", 0, 0)});
    });
    ReadProjectiles(reader, unit);
    unit._deployDescLocalizationKey = reader.Key("DeployDescLocalizationKey");
}

void UnitLoader::ReadProjectiles(JsonObjectReader& reader, Unit& unit)
{
    reader.Objects("Projectiles", [&](JsonObjectReader& entry, std::size_t index) {
        ProjectileConfig projectile;
        projectile.Template = entry.NonEmptyString("Template", true);
        projectile.Kind = entry.Enum("Kind", ProjectileKind::Simple);
        projectile.Speed = entry.Float("Speed", projectile.Speed, 0.001f);
        projectile.BulletRadius = entry.Float("BulletRadius", projectile.BulletRadius, 0.0f);
        projectile.Sprite = entry.String("Sprite");
        projectile.Trail = entry.Bool("Trail", projectile.Trail);
        projectile.ExplosionEffectName = entry.String("ExplosionEffectName", projectile.ExplosionEffectName);
        projectile.UseDamageAsCount = entry.Bool("UseDamageAsCount", projectile.UseDamageAsCount);
        projectile.ExplosionParticlesCount = entry.Int("ExplosionParticlesCount", 0, 0);
        const auto& spawnConfigs = unit._internalTemplateSpawnConfigs;
        const bool preloaded = std::any_of(spawnConfigs.begin(), spawnConfigs.end(), [&](const TemplateSpawnConfig& config) {
            return config.Template == projectile.Template;
        });
        if (!projectile.Template.empty() && !preloaded) {
            reader.File().Report(reader.Pointer("Projectiles", index) + "/Template",
                                 "expected a template listed in InternalTemplateSpawnConfigs, found \"" + projectile.Template + "\"");
        }
        if (!projectile.Template.empty() && unit.FindProjectile(projectile.Template) != nullptr) {
            reader.File().Report(reader.Pointer("Projectiles", index) + "/Template",
                                 "expected each projectile once, found \"" + projectile.Template + "\" again");
        }
        unit._projectiles.push_back(std::move(projectile));
    });
}

void UnitLoader::CheckBarrels(const GunTowerUnit& unit, const ContentFile& file)
{
    for (std::size_t levelIndex = 0; levelIndex < unit.Levels().size(); ++levelIndex) {
        const auto& barrels = unit.Levels()[levelIndex].Barrels();
        for (std::size_t barrelIndex = 0; barrelIndex < barrels.size(); ++barrelIndex) {
            const GunBarrelConfig& barrel = barrels[barrelIndex];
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

template <typename TLevel>
void UnitLoader::ReadLevel(JsonObjectReader& reader, TLevel& level)
{
    UnitLevel& base = level;
    base._id = reader.NonEmptyString("Id", true);
    base._price = reader.Int("Price", 0, 0);
    base._buildPrice = reader.Int("BuildPrice", 0, 0);
    base._sellPrice = reader.Int("SellPrice", 0, 0);
    base._icon = reader.String("Icon");
    base._encyclopediaIcon = reader.String("EncyclopediaIcon");
    base._nameLocalizationKey = reader.Key("NameLocalizationKey");
    base._descLocalizationKey = reader.Key("DescLocalizationKey");
    base._encyclopediaNameLocalizationKey = reader.Key("EncyclopediaNameLocalizationKey");
    base._encyclopediaDescLocalizationKey = reader.Key("EncyclopediaDescLocalizationKey");
    ReadStats(reader, level);
}

template <typename TUpgrade>
TUpgrade UnitLoader::ReadUpgrade(JsonObjectReader& reader)
{
    TUpgrade upgrade;
    UpgradeLoader::ReadUpgrade(reader, upgrade);
    upgrade._health = UpgradeLoader::ReadIntModifier(reader, "Health");
    upgrade._buildPrice = UpgradeLoader::ReadIntModifier(reader, "BuildPrice");
    ReadModifiers(reader, upgrade);
    return upgrade;
}

void UnitLoader::ReadStats(JsonObjectReader& reader, GunTowerLevel& level)
{
    level._health = reader.Int("Health", 0, 0);
    level._damage = reader.Float("Damage", 0.0f, 0.0f);
    level._customDamageSetings = reader.Bool("CustomDamageSetings", false);
    level._damageModifierSettings = UpgradeLoader::ReadDamageModifierSettings(reader, "DamageModifierSettings");
    // The shot period is 60 / Firerate seconds, so a gun needs a positive rate.
    level._firerate = reader.Float("Firerate", 1.0f, 0.001f);
    level._range = reader.Float("Range", 0.0f, 0.0f);
    level._highTileRangeMultiplier = reader.Float("HighTileRangeMultiplier", 1.2f, 0.0f);
    level._splashDamage = reader.Bool("SplashDamage", false);
    level._splashDamageRange = reader.Float("SplashDamageRange", 0.0f, 0.0f);
    level._penetration = reader.Bool("Penetration", false);
    level._penetrationCount = reader.Int("PenetrationCount", 0, 0);
    reader.Objects("Barrels", [&](JsonObjectReader& entry, std::size_t) {
        GunBarrelConfig barrel;
        barrel.Kind = entry.Enum("Kind", GunBarrelKind::Simple);
        barrel.Projectile = entry.NonEmptyString("Projectile", true);
        barrel.Position = entry.Vector2("Position", {});
        barrel.EmitParticles = entry.Bool("EmitParticles", barrel.EmitParticles);
        barrel.ParticlesCount = entry.Int("ParticlesCount", barrel.ParticlesCount, 0);
        barrel.SparklePositions = entry.Vector2List("SparklePositions");
        barrel.MultipleParticlesCount = entry.Int("MultipleParticlesCount", barrel.MultipleParticlesCount, 0);
        level._barrels.push_back(std::move(barrel));
    });
    level._shotSound = reader.String("ShotSound");
}

void UnitLoader::ReadStats(JsonObjectReader& reader, LaserTowerLevel& level)
{
    level._health = reader.Int("Health", 0, 0);
    level._damage = reader.Float("Damage", 0.0f, 0.0f);
    level._range = reader.Float("Range", 0.0f, 0.0f);
    level._damageModifier = reader.Float("DamageModifier", 0.0f, 0.0f);
    level._damageModifierDuration = reader.Float("DamageModifierDuration", 0.0f, 0.0f);
    level._targetsCount = reader.Int("TargetsCount", 1, 1);
    level._highTileRangeMultiplier = reader.Float("HighTileRangeMultiplier", 1.2f, 0.0f);
}

void UnitLoader::ReadStats(JsonObjectReader& reader, TeslaTowerLevel& level)
{
    level._health = reader.Int("Health", 0, 0);
    level._damage = reader.Float("Damage", 0.0f, 0.0f);
    level._range = reader.Float("Range", 0.0f, 0.0f);
    level._speedModifier = reader.Float("SpeedModifier", 0.0f, 0.0f);
    level._speedModifierDuration = reader.Float("SpeedModifierDuration", 0.0f, 0.0f);
    level._targetsCount = reader.Int("TargetsCount", 1, 1);
    level._highTileRangeMultiplier = reader.Float("HighTileRangeMultiplier", 1.2f, 0.0f);
}

void UnitLoader::ReadStats(JsonObjectReader& reader, FreezeTowerLevel& level)
{
    level._health = reader.Int("Health", 0, 0);
    level._range = reader.Float("Range", 0.0f, 0.0f);
    level._speedDecreaser = reader.Float("SpeedDecreaser", 0.0f, 0.0f);
}

void UnitLoader::ReadStats(JsonObjectReader& reader, RadarTowerLevel& level)
{
    level._health = reader.Int("Health", 0, 0);
    level._range = reader.Float("Range", 0.0f, 0.0f);
    level._rangeBooster = reader.Float("RangeBooster", 0.0f, 0.0f);
}

void UnitLoader::ReadModifiers(JsonObjectReader& reader, GunTowerUpgrade& upgrade)
{
    upgrade._damage = UpgradeLoader::ReadFloatModifier(reader, "Damage");
    upgrade._customDamageSetings = reader.Bool("CustomDamageSetings", false);
    upgrade._damageModifierSettings = UpgradeLoader::ReadDamageModifierSettings(reader, "DamageModifierSettings");
    upgrade._range = UpgradeLoader::ReadFloatModifier(reader, "Range");
    upgrade._firerate = UpgradeLoader::ReadFloatModifier(reader, "Firerate");
    upgrade._splashRange = UpgradeLoader::ReadFloatModifier(reader, "SplashRange");
    upgrade._penetration = UpgradeLoader::ReadIntModifier(reader, "Penetration");
}

void UnitLoader::ReadModifiers(JsonObjectReader& reader, LaserTowerUpgrade& upgrade)
{
    upgrade._damage = UpgradeLoader::ReadFloatModifier(reader, "Damage");
    upgrade._range = UpgradeLoader::ReadFloatModifier(reader, "Range");
    upgrade._damageModifier = UpgradeLoader::ReadFloatModifier(reader, "DamageModifier");
    upgrade._damageModifierDuration = UpgradeLoader::ReadFloatModifier(reader, "DamageModifierDuration");
}

void UnitLoader::ReadModifiers(JsonObjectReader& reader, TeslaTowerUpgrade& upgrade)
{
    upgrade._damage = UpgradeLoader::ReadFloatModifier(reader, "Damage");
    upgrade._range = UpgradeLoader::ReadFloatModifier(reader, "Range");
    upgrade._speedModifier = UpgradeLoader::ReadFloatModifier(reader, "SpeedModifier");
    upgrade._speedModifierDuration = UpgradeLoader::ReadFloatModifier(reader, "SpeedModifierDuration");
    upgrade._targetCount = UpgradeLoader::ReadIntModifier(reader, "TargetCount");
}

void UnitLoader::ReadModifiers(JsonObjectReader& reader, FreezeTowerUpgrade& upgrade)
{
    upgrade._range = UpgradeLoader::ReadFloatModifier(reader, "Range");
    upgrade._enemySpeedDecreaserMultiplier = UpgradeLoader::ReadFloatModifier(reader, "EnemySpeedDecreaserMultiplier");
}

void UnitLoader::ReadModifiers(JsonObjectReader& reader, RadarTowerUpgrade& upgrade)
{
    upgrade._range = UpgradeLoader::ReadFloatModifier(reader, "Range");
    upgrade._rangeBooster = UpgradeLoader::ReadFloatModifier(reader, "RangeBooster");
}

} // namespace gridhold
