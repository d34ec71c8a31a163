/*
 * Fills the tips settings inside ContentDatabase from parsed JSON. Each load builds a table that
 * ties field names to members, then reads the document's root object through it. Simple and level
 * tips share the id and text rules of TipFields, while encyclopedia tips are a bare list of keys.
 * Problems go to the ContentFile being read.
 */
#include "content/texts/TipsLoader.h"

#include "content/ContentDatabase.h"
#include "content/json/FieldTable.h"
#include "content/texts/LevelTip.h"

#include <set>

namespace gridhold {
namespace {

// The fields every tip has. Tip ids key the rotation state in the preferences, so two tips must
// never share one.
template <typename TTip>
FieldTable<TTip> TipFields(std::string TTip::*id, std::vector<std::string> TTip::*textKeys, std::set<std::string>& ids)
{
    FieldTable<TTip> fields;
    // The set is captured by reference and must outlive the returned table. The member pointer is
    // captured by value, as the parameter is gone once TipFields returns.
    fields.Custom("Id", [id, &ids](JsonObjectReader& reader, std::string_view field, TTip& tip) {
        tip.*id = reader.NonEmptyString(field, true);
        // An empty id stays out of the set, so two tips without an id are not also reported as
        // repeats.
        if (!(tip.*id).empty() && !ids.insert(tip.*id).second) {
            reader.File().Report(reader.Pointer(field), "expected a tip id used once, found \"" + tip.*id + "\" again");
        }
    });
    fields.Custom("TextLocalizationKeys", [textKeys](JsonObjectReader& reader, std::string_view field, TTip& tip) {
        tip.*textKeys = reader.KeyList(field);
        if ((tip.*textKeys).empty()) {
            reader.File().Report(reader.Pointer(field), "expected at least one text key, found none");
        }
    });
    return fields;
}

} // namespace

void TipsLoader::LoadSimpleTips(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content)
{
    // The set lives for one call, so ids are compared within this document.
    std::set<std::string> ids;
    FieldTable<SimpleTipsSettings> fields;
    fields.Each("SimpleTips", &SimpleTipsSettings::_simpleTips, TipFields(&SimpleTip::_id, &SimpleTip::_textLocalizationKeys, ids));
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, content._simpleTipsSettings); });
}

void TipsLoader::LoadLevelTips(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content,
                               ReferenceResolver& references)
{
    std::set<std::string> ids;
    FieldTable<LevelTip> tipFields;
    // The id and text members belong to SpecialTip, so their table is built for the base class and
    // then included in the one for LevelTip.
    tipFields.Include(TipFields(&SpecialTip::_id, &SpecialTip::_textLocalizationKeys, ids))
        .Reference("TargetLevel", &LevelTip::_targetLevel, content.CampaignLevels(), references, true);
    FieldTable<LevelTipsSettings> fields;
    // The table for a tip is captured by reference and serves each entry in turn; it must stay
    // alive until the final Read.
    fields.Custom("SpecialTips", [&tipFields](JsonObjectReader& reader, std::string_view field, LevelTipsSettings& settings) {
        reader.Objects(field, [&](JsonObjectReader& entry, std::size_t) {
            const std::string kind = entry.String("Kind");
            // The kind is checked before a tip is created. An unknown one is reported and its
            // entry dropped; the return leaves only this entry's callback.
            if (kind != "LevelTip") {
                entry.File().Report(entry.Pointer("Kind"), "expected one of LevelTip, found \"" + kind + "\"");
                return;
            }
            // The list owns its tips through base pointers, so each is allocated on its own and
            // keeps its address when the vector grows.
            auto tip = std::make_unique<LevelTip>();
            tipFields.Read(entry, *tip);
            settings._specialTips.push_back(std::move(tip));
        });
    });
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, content._levelTipsSettings); });
}

void TipsLoader::LoadEncyclopediaTips(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content)
{
    FieldTable<EncyclopediaTipsSettings> fields;
    fields.Keys("Tips", &EncyclopediaTipsSettings::_tips);
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, content._encyclopediaTipsSettings); });
}

} // namespace gridhold
