/*
 * Reads enemies and enemy sets from JSON. An enemy is read with two nested field tables: the outer
 * one covers pictures, template and text keys, and its Controller row runs the inner one over the
 * combat values. Some inner rows depend on flags read earlier in the same object, so the order of
 * the rows matters. Enemies named by id, in a controller or in a set, go through the reference
 * resolver along with the member that is to hold them.
 */
#include "content/enemies/EnemyLoader.h"

#include "content/ContentDatabase.h"
#include "content/enemies/Enemy.h"
#include "content/enemies/EnemySet.h"
#include "content/json/FieldTable.h"
#include "content/json/ReferenceResolver.h"

namespace gridhold {
namespace {

// Reads an object with one number for each difficulty, none below 0. A difficulty left out counts
// as 0: {"Easy": 50, "Normal": 80} gives 50, 80, 0 and 0.
CustomFloatValue ReadPerDifficulty(JsonObjectReader& reader, std::string_view field)
{
    // Starts with four zeros, which is what the caller gets if the object is not read.
    CustomFloatValue value;
    reader.Object(field, [&](JsonObjectReader& values) {
        value = CustomFloatValue(values.Float("Easy", 0.0f, 0.0f), values.Float("Normal", 0.0f, 0.0f),
                                 values.Float("Hard", 0.0f, 0.0f), values.Float("Hardcore", 0.0f, 0.0f));
    });
    return value;
}

// An enemy that the enemy with this config turns into or carries; needed once the flag is set.
FieldTable<EnemyControllerConfig>::ReadRow EnemyReference(const Enemy* EnemyControllerConfig::*member,
                                                          bool EnemyControllerConfig::*neededWhen, const ContentDatabase& content,
                                                          ReferenceResolver& references)
{
    // The member pointers are copied because the row runs long after this function has returned.
    // The database and the resolver are held by reference and must outlive the table.
    return [=, &content, &references](JsonObjectReader& reader, std::string_view field, EnemyControllerConfig& config) {
        // The flag is looked up in the config while the row runs, so it has to be read by then.
        // With SpawnUnitsAfterDeath true, EnemyToSpawn must name an enemy; with false it may be
        // left out.
        references.Require(content.Enemies(), reader.File(), reader.Pointer(field), reader.Id(field), config.*member,
                           config.*neededWhen);
    };
}

// Builds the table of combat values for all enemy kinds. It takes the database and the resolver
// only for the two rows that name another enemy.
FieldTable<EnemyControllerConfig> ControllerFields(const ContentDatabase& content, ReferenceResolver& references)
{
    using Config = EnemyControllerConfig;
    FieldTable<Config> fields;
    // The strings are the names looked up in the JSON, so an odd spelling such as
    // EnemiesToSpanwCount has to match the data files. A number at the end of a row is its lowest
    // accepted value; the default speed starts at 0.001, so it can be neither zero nor negative.
    // Keep SpawnUnitsAfterDeath above EnemyToSpawn, and HasDropPoint above EnemyToDrop and
    // EnemiesToDropCount, because the lower rows use the flags.
    fields.Field("Kind", &Config::Kind)
        .Field("CollisionRadius", &Config::CollisionRadius, 0.0f)
        .Field("HealthSet", &Config::HealthSet, &ReadPerDifficulty)
        .Field("DamageToBase", &Config::DamageToBase, 0)
        .Field("CustomDamageMultipliers", &Config::CustomDamageMultipliers)
        .Field("FirearmWeaponDamageMultiplier", &Config::FirearmWeaponDamageMultiplier, 0.0f)
        .Field("EnergyWeaponDamageMultiplier", &Config::EnergyWeaponDamageMultiplier, 0.0f)
        .Field("HasShield", &Config::HasShield)
        .Field("ShieldSet", &Config::ShieldSet, &ReadPerDifficulty)
        // Firearm damage to a shield is divided by this, so zero would be a division by zero.
        .Field("ShieldFirearmResistanceMultiplier", &Config::ShieldFirearmResistanceMultiplier, 0.001f)
        .Field("ShieldEnergyDamageMultiplier", &Config::ShieldEnergyDamageMultiplier, 0.001f)
        .Field("DefaultSpeed", &Config::DefaultSpeed, 0.001f)
        .Field("ArmorType", &Config::ArmorType)
        .Field("Category", &Config::Category)
        .Field("Reward", &Config::Reward, 0)
        .Field("SpawnUnitsAfterDeath", &Config::SpawnUnitsAfterDeath)
        .Custom("EnemyToSpawn", EnemyReference(&Config::EnemyToSpawn, &Config::SpawnUnitsAfterDeath, content, references))
        .Field("EnemiesToSpanwCount", &Config::EnemiesToSpanwCount, 0)
        .Field("EnemiesToSpanwDistanceDelta", &Config::EnemiesToSpanwDistanceDelta, 0.0f)
        .Field("HasDropPoint", &Config::HasDropPoint)
        .Custom("EnemyToDrop", EnemyReference(&Config::EnemyToDrop, &Config::HasDropPoint, content, references))
        // The trooper indicator shows the share still on board, so a carrier needs at least one.
        .Custom("EnemiesToDropCount",
                [](JsonObjectReader& reader, std::string_view field, Config& config) {
                    // The limit depends on the flag, which a fixed row cannot express. A count of
                    // 0 is accepted for an enemy without a drop point and refused for one with it.
                    // The current value serves as the fallback, so a carrier whose file leaves the
                    // count out does not get a made-up number of troopers.
                    config.EnemiesToDropCount = reader.Int(field, config.EnemiesToDropCount, config.HasDropPoint ? 1 : 0);
                })
        .Field("InitialDropTime", &Config::InitialDropTime, 0.0f)
        .Field("DeltaTimeToDropEnemies", &Config::DeltaTimeToDropEnemies, 0.0f)
        .Field("ReachBaseDespawnDelay", &Config::ReachBaseDespawnDelay, 0.0f)
        .Field("DeathDespawnDelay", &Config::DeathDespawnDelay, 0.0f)
        .Field("TeleportDespawnDelay", &Config::TeleportDespawnDelay, 0.0f)
        .Field("PlayDeathAnimation", &Config::PlayDeathAnimation)
        .Field("PlayDeathExplosionEffect", &Config::PlayDeathExplosionEffect)
        .Field("ExplosionEffectName", &Config::ExplosionEffectName)
        .Field("ExplosionParticlesCount", &Config::ExplosionParticlesCount, 0)
        .Field("TrackIdleAnimationSpeed", &Config::TrackIdleAnimationSpeed, 0.0f)
        .Field("InitialTrailParticleLifetime", &Config::InitialTrailParticleLifetime, 0.0f)
        .Field("TrailParticleLifeTime", &Config::TrailParticleLifeTime, 0.0f)
        .Field("HasShadow", &Config::HasShadow)
        .Field("RewardPerTrooper", &Config::RewardPerTrooper, 0)
        .Field("EarlyDestroyBonus", &Config::EarlyDestroyBonus, 0);
    return fields;
}

} // namespace

// Creates the enemy, then fills it from the document. There is no null result for bad data:
// problems are reported through the file, and the enemy comes back as far as it could be read.
std::unique_ptr<Enemy> EnemyLoader::LoadEnemy(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                              const ContentDatabase& content, ReferenceResolver& references)
{
    auto enemy = std::make_unique<Enemy>();
    enemy->_id = id;
    FieldTable<Enemy> fields;
    // The inner table is built once and stored in the lambda, so it lives as long as the outer
    // table that uses it.
    fields.Field("Icon", &Enemy::_icon)
        .Field("EncyclopediaIcon", &Enemy::_encyclopediaIcon)
        .Field("EncyclopediaPreview", &Enemy::_encyclopediaPreview)
        .Required("Template", &Enemy::_template)
        .Custom("Controller", [controllerFields = ControllerFields(content, references)](JsonObjectReader& reader,
                                                                                        std::string_view field, Enemy& target) {
            // A missing controller is reported here by hand, since without it the enemy would
            // quietly keep the default combat values. The report does not end the row or the load,
            // so problems in the other fields can still be found in the same run.
            if (!reader.Has(field)) {
                reader.File().Report(reader.Pointer(field), "expected the enemy's combat values (an object), found nothing");
            }
            // Reads into the config that is part of the enemy, so the values need no copying
            // afterwards.
            reader.Object(field, [&](JsonObjectReader& controller) { controllerFields.Read(controller, target._controller); });
        })
        .Key("NameLocalizationKey", &Enemy::_nameLocalizationKey)
        .Key("DescLocalizationKey", &Enemy::_descLocalizationKey)
        .Key("EncyclopediaDescLocalizationKey", &Enemy::_encyclopediaDescLocalizationKey)
        .Key("SpecDescLocalizationKey", &Enemy::_specDescLocalizationKey);
    // All the reading happens in this call; the lines above only describe it. The table and the
    // enemy are captured by reference and both outlive it.
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, *enemy); });
    return enemy;
}

// A set has few fields and no conditions, so it is read straight from the reader without a table.
std::unique_ptr<EnemySet> EnemyLoader::LoadEnemySet(const nlohmann::json& document, const std::string& id,
                                                    const ContentFile& file, const ContentDatabase& content,
                                                    ReferenceResolver& references)
{
    auto set = std::make_unique<EnemySet>();
    // As with an enemy, the id comes from the caller, not from the document.
    set->_id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        set->_icon = reader.String("Icon");
        set->_nameLocalizationKey = reader.Key("NameLocalizationKey");
        set->_descLocalizationKey = reader.Key("DescLocalizationKey");
        // Passes the whole list of ids together with the vector that receives the enemies. The
        // pointer names the list, so that a problem can be placed in the file.
        references.RequireEach(content.Enemies(), file, reader.Pointer("Enemies"), reader.StringList("Enemies"), set->_enemies);
    });
    return set;
}

} // namespace gridhold
