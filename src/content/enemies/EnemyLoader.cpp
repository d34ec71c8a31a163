#include "content/enemies/EnemyLoader.h"

#include "content/ContentDatabase.h"
#include "content/enemies/Enemy.h"
#include "content/enemies/EnemySet.h"
#include "content/json/JsonObjectReader.h"
#include "content/json/ReferenceResolver.h"

namespace gridhold {
namespace {

CustomFloatValue ReadPerDifficulty(JsonObjectReader& reader, std::string_view field)
{
    CustomFloatValue value;
    reader.Object(field, [&](JsonObjectReader& values) {
        value = CustomFloatValue(values.Float("Easy", 0.0f, 0.0f), values.Float("Normal", 0.0f, 0.0f),
                                 values.Float("Hard", 0.0f, 0.0f), values.Float("Hardcore", 0.0f, 0.0f));
    });
    return value;
}

void ReadController(JsonObjectReader& reader, EnemyControllerConfig& config, const ContentDatabase& content,
                    ReferenceResolver& references)
{
    config.Kind = reader.Enum("Kind", EnemyKind::Car);
    config.CollisionRadius = reader.Float("CollisionRadius", 0.25f, 0.0f);
    config.HealthSet = ReadPerDifficulty(reader, "HealthSet");
    config.DamageToBase = reader.Int("DamageToBase", 1, 0);
    config.CustomDamageMultipliers = reader.Bool("CustomDamageMultipliers", false);
    config.FirearmWeaponDamageMultiplier = reader.Float("FirearmWeaponDamageMultiplier", 1.0f, 0.0f);
    config.EnergyWeaponDamageMultiplier = reader.Float("EnergyWeaponDamageMultiplier", 1.0f, 0.0f);
    config.HasShield = reader.Bool("HasShield", false);
    config.ShieldSet = ReadPerDifficulty(reader, "ShieldSet");
    // Firearm damage to a shield is divided by this, so zero would be a division by zero.
    config.ShieldFirearmResistanceMultiplier = reader.Float("ShieldFirearmResistanceMultiplier", 5.0f, 0.001f);
    config.ShieldEnergyDamageMultiplier = reader.Float("ShieldEnergyDamageMultiplier", 6.0f, 0.001f);
    config.DefaultSpeed = reader.Float("DefaultSpeed", 1.0f, 0.001f);
    config.ArmorType = reader.Enum("ArmorType", EnemyArmorType::NoArmor);
    config.Category = reader.Enum("Category", EnemyCategory::Trooper);
    config.Reward = reader.Int("Reward", 0, 0);
    config.SpawnUnitsAfterDeath = reader.Bool("SpawnUnitsAfterDeath", false);
    references.Require(content.Enemies(), reader.File(), reader.Pointer("EnemyToSpawn"), reader.Id("EnemyToSpawn"),
                       config.EnemyToSpawn, config.SpawnUnitsAfterDeath);
    config.EnemiesToSpanwCount = reader.Int("EnemiesToSpanwCount", 0, 0);
    config.EnemiesToSpanwDistanceDelta = reader.Float("EnemiesToSpanwDistanceDelta", 0.0f, 0.0f);
    config.HasDropPoint = reader.Bool("HasDropPoint", false);
    references.Require(content.Enemies(), reader.File(), reader.Pointer("EnemyToDrop"), reader.Id("EnemyToDrop"),
                       config.EnemyToDrop, config.HasDropPoint);
    // The trooper indicator shows the share still on board, so a carrier needs at least one.
    config.EnemiesToDropCount = reader.Int("EnemiesToDropCount", 0, config.HasDropPoint ? 1 : 0);
    config.InitialDropTime = reader.Float("InitialDropTime", 1.0f, 0.0f);
    config.DeltaTimeToDropEnemies = reader.Float("DeltaTimeToDropEnemies", 1.0f, 0.0f);
    config.ReachBaseDespawnDelay = reader.Float("ReachBaseDespawnDelay", 0.0f, 0.0f);
    config.DeathDespawnDelay = reader.Float("DeathDespawnDelay", 0.0f, 0.0f);
    config.TeleportDespawnDelay = reader.Float("TeleportDespawnDelay", 0.0f, 0.0f);
    config.PlayDeathAnimation = reader.Bool("PlayDeathAnimation", true);
    config.PlayDeathExplosionEffect = reader.Bool("PlayDeathExplosionEffect", true);
    config.ExplosionEffectName = reader.String("ExplosionEffectName");
    config.ExplosionParticlesCount = reader.Int("ExplosionParticlesCount", 100, 0);
    config.TrackIdleAnimationSpeed = reader.Float("TrackIdleAnimationSpeed", 1.0f, 0.0f);
    config.InitialTrailParticleLifetime = reader.Float("InitialTrailParticleLifetime", 0.0f, 0.0f);
    config.TrailParticleLifeTime = reader.Float("TrailParticleLifeTime", 0.0f, 0.0f);
    config.HasShadow = reader.Bool("HasShadow", false);
    config.RewardPerTrooper = reader.Int("RewardPerTrooper", 0, 0);
    config.EarlyDestroyBonus = reader.Int("EarlyDestroyBonus", 0, 0);
}

} // namespace

std::unique_ptr<Enemy> EnemyLoader::LoadEnemy(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                              const ContentDatabase& content, ReferenceResolver& references)
{
    auto enemy = std::make_unique<Enemy>();
    enemy->_id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        enemy->_icon = reader.String("Icon");
        enemy->_encyclopediaIcon = reader.String("EncyclopediaIcon");
        enemy->_encyclopediaPreview = reader.String("EncyclopediaPreview");
        enemy->_template = reader.NonEmptyString("Template", true);
        if (!reader.Has("Controller")) {
            file.Report("/Controller", "expected the enemy's combat values (an object), found nothing");
        }
        reader.Object("Controller", [&](JsonObjectReader& controller) {
            ReadController(controller, enemy->_controller, content, references);
        });
        enemy->_nameLocalizationKey = reader.Key("NameLocalizationKey");
        enemy->_descLocalizationKey = reader.Key("DescLocalizationKey");
        enemy->_encyclopediaDescLocalizationKey = reader.Key("EncyclopediaDescLocalizationKey");
        enemy->_specDescLocalizationKey = reader.Key("SpecDescLocalizationKey");
    });
    return enemy;
}

std::unique_ptr<EnemySet> EnemyLoader::LoadEnemySet(const nlohmann::json& document, const std::string& id,
                                                    const ContentFile& file, const ContentDatabase& content,
                                                    ReferenceResolver& references)
{
    auto set = std::make_unique<EnemySet>();
    set->_id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        set->_icon = reader.String("Icon");
        set->_nameLocalizationKey = reader.Key("NameLocalizationKey");
        set->_descLocalizationKey = reader.Key("DescLocalizationKey");
        references.RequireEach(content.Enemies(), file, reader.Pointer("Enemies"), reader.StringList("Enemies"), set->_enemies);
    });
    return set;
}

} // namespace gridhold
