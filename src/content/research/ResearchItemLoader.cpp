/*
 * Maps the JSON fields common to research items onto the private members of ResearchItem, which it
 * reaches as a friend, and hands the tree to UpgradeLoader.
 */
#include "content/research/ResearchItemLoader.h"

#include "content/ContentDatabase.h"
#include "content/json/ReferenceResolver.h"

namespace gridhold {

void ResearchItemLoader::ReadShared(JsonObjectReader& reader, ResearchItem& item, const ResearchItemSource& source)
{
    FieldTable<ResearchItem> fields;
    fields.Required("Template", &ResearchItem::_template)
        .Field("Tree", &ResearchItem::_tree, &UpgradeLoader::ReadTree)
        .Key("NameLocalizationKey", &ResearchItem::_nameLocalizationKey)
        .Key("DescLocalizationKey", &ResearchItem::_descLocalizationKey)
        .Key("EncyclopediaNameLocalizationKey", &ResearchItem::_encyclopediaNameLocalizationKey)
        .Key("EncyclopediaDescLocalizationKey", &ResearchItem::_encyclopediaDescLocalizationKey)
        .Field("EncyclopediaIcon", &ResearchItem::_encyclopediaIcon)
        .Field("UnlockWithLevel", &ResearchItem::_unlockWithLevel)
        .Custom("TargetLevel", [&source](JsonObjectReader& fieldReader, std::string_view field, ResearchItem& target) {
            // UnlockWithLevel is listed before TargetLevel because this step reads the flag from
            // the item and passes it along with the reference. Capturing source by reference is
            // enough, as the table is used and destroyed within this call.
            source.References.Require(source.Content.CampaignLevels(), source.File, fieldReader.Pointer(field),
                                      fieldReader.Id(field), target._targetLevel, target._unlockWithLevel);
        });
    fields.Read(reader, item);
}

} // namespace gridhold
