/*
 * Fills the settings objects held inside ContentDatabase from their JSON documents. The first
 * three loaders each tie JSON names to private members through a FieldTable and run it inside a
 * JsonObjectReader::Read callback. LoadBootstrap instead turns a list of names into
 * _bootstrapOrder, whose pointers lead to those same settings objects, and reports unknown,
 * repeated or absent names through the file.
 */
#include "content/levels/SettingsLoader.h"

#include "content/ContentDatabase.h"
#include "content/json/FieldTable.h"

#include <algorithm>
#include <iterator>

namespace gridhold {

void SettingsLoader::LoadLevelSettings(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content,
                                       ReferenceResolver& references)
{
    // The callback below captures this table by reference, so it has to run before the function
    // returns.
    FieldTable<LevelSettings> fields;
    // Only Campaigns sets the AtLeastOne option; SurvivalLevels is registered without it.
    fields.References("Campaigns", &LevelSettings::_campaigns, content.Campaigns(), references, {.AtLeastOne = "campaign"})
        .References("SurvivalLevels", &LevelSettings::_survivalLevels, content.SurvivalLevels(), references);
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, content._levelSettings); });
}

void SettingsLoader::LoadUnitSettings(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content,
                                      ReferenceResolver& references)
{
    FieldTable<UnitSettings> fields;
    fields.References("Sides", &UnitSettings::_sides, content.Sides(), references);
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, content._unitSettings); });
}

void SettingsLoader::LoadEnemiesSettings(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content,
                                         ReferenceResolver& references)
{
    FieldTable<EnemiesSettings> fields;
    // Despite the key "Sides", the entries are looked up among the enemy sets, not among the Side
    // objects that LoadUnitSettings uses.
    fields.References("Sides", &EnemiesSettings::_sides, content.EnemySets(), references);
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, content._enemiesSettings); });
}

// The boot list names settings singletons rather than assets, so it is read by hand.
void SettingsLoader::LoadBootstrap(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content)
{
    // These addresses point into the database and are copied to _bootstrapOrder, so they hold only
    // while the database stays in place.
    const std::pair<const char*, GameSettingsBase*> known[] = {
        {"LevelSettings", &content._levelSettings},
        {"UnitSettings", &content._unitSettings},
        {"EnemiesSettings", &content._enemiesSettings},
    };
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        const std::vector<std::string> names = reader.StringList("GameSettings");
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Comparing a std::string with a const char* compares the text, so a name must match
            // exactly, including case.
            const auto match = std::find_if(std::begin(known), std::end(known), [&](const auto& entry) { return names[i] == entry.first; });
            if (match == std::end(known)) {
                file.Report(reader.Pointer("GameSettings", i),
                            "expected one of LevelSettings, UnitSettings, EnemiesSettings, found \"" + names[i] + "\"");
            } else if (std::find(content._bootstrapOrder.begin(), content._bootstrapOrder.end(), match->second)
                       != content._bootstrapOrder.end()) {
                // The check searches the order built so far: LevelSettings, UnitSettings,
                // LevelSettings yields two entries and a report at index 2. Nothing here clears
                // the order, so it is expected to start empty.
                file.Report(reader.Pointer("GameSettings", i), "expected each settings asset once, found \"" + names[i] + "\" again");
            } else {
                // Entries keep the sequence of the JSON list.
                content._bootstrapOrder.push_back(match->second);
            }
        }
        // Look-ups of the level settings work only after its Init, so the boot must run it.
        if (std::find(content._bootstrapOrder.begin(), content._bootstrapOrder.end(), &content._levelSettings)
            == content._bootstrapOrder.end()) {
            // An empty list ends up here too. No index is passed, because the report concerns the
            // whole list rather than one entry.
            file.Report(reader.Pointer("GameSettings"), "expected the list to contain LevelSettings, found it missing");
        }
    });
}

} // namespace gridhold
