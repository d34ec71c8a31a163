/*
 * Declares static functions that each turn one parsed JSON document into a campaign level, a
 * survival level or a campaign, handed back as a unique_ptr that the caller owns. The database is
 * passed as const while the reference resolver can be changed. LevelFields supplies a field table
 * for the Level base, so both level kinds can share it, and ReadModeRules is a template so that
 * one body can fill different rules types.
 */
#pragma once

#include "content/json/FieldTable.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gridhold {

// Forward declarations are enough for the signatures below, but code that destroys a returned
// unique_ptr needs the full class definition.
class CampaignInfo;
class CampaignLevel;
class ContentDatabase;
struct ContentFile;
class JsonObjectReader;
class Level;
class ReferenceResolver;
class SurvivalLevel;

// Reads campaign levels, survival levels and campaigns.
class LevelLoader {
public:
    static std::unique_ptr<CampaignLevel> LoadCampaignLevel(const nlohmann::json& document, const std::string& id,
                                                            const ContentFile& file, const ContentDatabase& content,
                                                            ReferenceResolver& references);
    static std::unique_ptr<SurvivalLevel> LoadSurvivalLevel(const nlohmann::json& document, const std::string& id,
                                                            const ContentFile& file, const ContentDatabase& content,
                                                            ReferenceResolver& references);
    static std::unique_ptr<CampaignInfo> LoadCampaign(const nlohmann::json& document, const std::string& id,
                                                      const ContentFile& file, const ContentDatabase& content,
                                                      ReferenceResolver& references);

private:
    // The fields campaign and survival levels share.
    static FieldTable<Level> LevelFields();
    // Reads the fields of one replay mode, named after the mode ("Heroic", "Iron").
    template <typename TModeRules>
    static void ReadModeRules(JsonObjectReader& reader, const std::string& mode, TModeRules& rules,
                              const std::string& normalSceneName, const ContentDatabase& content,
                              ReferenceResolver& references);
};

} // namespace gridhold
