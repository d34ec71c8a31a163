#include "content/texts/TipsLoader.h"

#include "content/ContentDatabase.h"
#include "content/json/JsonObjectReader.h"
#include "content/texts/LevelTip.h"
#include "content/json/ReferenceResolver.h"

#include <set>

namespace gridhold {
namespace {

// Tip ids key the rotation state in the preferences, so two tips must never share one.
void CheckDistinctId(const std::string& id, std::set<std::string>& seen, const JsonObjectReader& reader)
{
    if (!id.empty() && !seen.insert(id).second) {
        reader.File().Report(reader.Pointer("Id"), "expected a tip id used once, found \"" + id + "\" again");
    }
}

std::vector<std::string> ReadVariants(JsonObjectReader& reader)
{
    std::vector<std::string> keys = reader.KeyList("TextLocalizationKeys");
    if (keys.empty()) {
        reader.File().Report(reader.Pointer("TextLocalizationKeys"), "expected at least one text key, found none");
    }
    return keys;
}

} // namespace

void TipsLoader::LoadSimpleTips(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content)
{
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        std::set<std::string> ids;
        reader.Objects("SimpleTips", [&](JsonObjectReader& entry, std::size_t) {
            SimpleTip tip;
            tip._id = entry.NonEmptyString("Id", true);
            CheckDistinctId(tip._id, ids, entry);
            tip._textLocalizationKeys = ReadVariants(entry);
            content._simpleTipsSettings._simpleTips.push_back(std::move(tip));
        });
    });
}

void TipsLoader::LoadLevelTips(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content,
                               ReferenceResolver& references)
{
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        std::set<std::string> ids;
        reader.Objects("SpecialTips", [&](JsonObjectReader& entry, std::size_t) {
            const std::string kind = entry.String("Kind");
            if (kind != "LevelTip") {
                file.Report(entry.Pointer("Kind"), "expected one of LevelTip, found \"" + kind + "\"");
                return;
            }
            auto tip = std::make_unique<LevelTip>();
            SpecialTip& base = *tip;
            base._id = entry.NonEmptyString("Id", true);
            CheckDistinctId(base._id, ids, entry);
            base._textLocalizationKeys = ReadVariants(entry);
            references.Require(content.CampaignLevels(), file, entry.Pointer("TargetLevel"), entry.Id("TargetLevel"),
                               tip->_targetLevel, true);
            content._levelTipsSettings._specialTips.push_back(std::move(tip));
        });
    });
}

void TipsLoader::LoadEncyclopediaTips(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content)
{
    JsonObjectReader::Read(document, "", file,
                           [&](JsonObjectReader& reader) { content._encyclopediaTipsSettings._tips = reader.KeyList("Tips"); });
}

} // namespace gridhold
