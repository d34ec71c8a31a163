/*
 * Builds one Side from its JSON document, taking the id from the caller and the other members from
 * a field table.
 */
#include "content/levels/SideLoader.h"

#include "content/ContentDatabase.h"
#include "content/json/FieldTable.h"
#include "content/levels/Side.h"

namespace gridhold {

std::unique_ptr<Side> SideLoader::Load(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                       const ContentDatabase& content, ReferenceResolver& references)
{
    // The heap address of the Side stays the same when the unique_ptr is returned, so pointers to
    // its members remain valid.
    auto side = std::make_unique<Side>();
    side->_id = id;
    FieldTable<Side> fields;
    // Each reference list names its own pool; SpecialUnits draws on abilities, while the attack
    // and defense lists share the units.
    fields.Field("Icon", &Side::_icon)
        .References("AttackUnits", &Side::_attackUnits, content.Units(), references)
        .References("DefenseUnits", &Side::_defenseUnits, content.Units(), references)
        .References("SpecialUnits", &Side::_specialUnits, content.Abilities(), references)
        .References("EnemySets", &Side::_enemySets, content.EnemySets(), references)
        .References("Boosters", &Side::_boosters, content.Boosters(), references)
        .Key("NameLocalizationKey", &Side::_nameLocalizationKey)
        .Key("DescLocalizationKey", &Side::_descLocalizationKey);
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, *side); });
    return side;
}

} // namespace gridhold
