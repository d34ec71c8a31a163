#include "content/levels/SideLoader.h"

#include "content/ContentDatabase.h"
#include "content/json/JsonObjectReader.h"
#include "content/json/ReferenceResolver.h"
#include "content/levels/Side.h"

namespace gridhold {

std::unique_ptr<Side> SideLoader::Load(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                       const ContentDatabase& content, ReferenceResolver& references)
{
    auto side = std::make_unique<Side>();
    side->_id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        side->_icon = reader.String("Icon");
        references.RequireEachDistinct(content.Units(), file, reader.Pointer("AttackUnits"), reader.StringList("AttackUnits"),
                               side->_attackUnits);
        references.RequireEachDistinct(content.Units(), file, reader.Pointer("DefenseUnits"), reader.StringList("DefenseUnits"),
                               side->_defenseUnits);
        references.RequireEachDistinct(content.Abilities(), file, reader.Pointer("SpecialUnits"), reader.StringList("SpecialUnits"),
                               side->_specialUnits);
        references.RequireEachDistinct(content.EnemySets(), file, reader.Pointer("EnemySets"), reader.StringList("EnemySets"),
                               side->_enemySets);
        references.RequireEachDistinct(content.Boosters(), file, reader.Pointer("Boosters"), reader.StringList("Boosters"),
                               side->_boosters);
        side->_nameLocalizationKey = reader.Key("NameLocalizationKey");
        side->_descLocalizationKey = reader.Key("DescLocalizationKey");
    });
    return side;
}

} // namespace gridhold
