#include "content/research/ResearchItemLoader.h"

#include "content/ContentDatabase.h"
#include "content/json/ReferenceResolver.h"

namespace gridhold {

void ResearchItemLoader::ReadShared(JsonObjectReader& reader, ResearchItem& item, const ResearchItemSource& source)
{
    item._template = reader.NonEmptyString("Template", true);
    item._tree = UpgradeLoader::ReadTree(reader, "Tree");
    item._nameLocalizationKey = reader.Key("NameLocalizationKey");
    item._descLocalizationKey = reader.Key("DescLocalizationKey");
    item._encyclopediaNameLocalizationKey = reader.Key("EncyclopediaNameLocalizationKey");
    item._encyclopediaDescLocalizationKey = reader.Key("EncyclopediaDescLocalizationKey");
    item._encyclopediaIcon = reader.String("EncyclopediaIcon");
    item._unlockWithLevel = reader.Bool("UnlockWithLevel", false);
    source.References.Require(source.Content.CampaignLevels(), source.File, reader.Pointer("TargetLevel"),
                              reader.Id("TargetLevel"), item._targetLevel, item._unlockWithLevel);
}

} // namespace gridhold
