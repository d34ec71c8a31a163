#pragma once

#include "content/json/FieldTable.h"
#include "content/research/DamageModifierSettings.h"
#include "content/research/FloatStatModifier.h"
#include "content/research/IntStatModifier.h"
#include "content/research/UpgradeTree.h"

#include <string>
#include <string_view>

namespace gridhold {

struct ContentFile;
class IUpgradable;
class JsonObjectReader;
class Upgrade;

// Reads what towers and abilities share: upgrade records, stat modifiers, damage settings and
// research trees, and checks a tree against the elements it lays out.
class UpgradeLoader {
public:
    // The fields every upgrade record has; the kinds include them before their modifiers.
    static FieldTable<Upgrade> UpgradeFields();
    static FloatStatModifier ReadFloatModifier(JsonObjectReader& reader, std::string_view field);
    static IntStatModifier ReadIntModifier(JsonObjectReader& reader, std::string_view field);
    static DamageModifierSettings ReadDamageModifierSettings(JsonObjectReader& reader, std::string_view field);
    static UpgradeTree ReadTree(JsonObjectReader& reader, std::string_view field);

    // Element ids must be unique and non-empty, and every tree item must name an element, link
    // to elements only and sit inside the grid.
    static void CheckTree(const IUpgradable& item, const ContentFile& file);
};

} // namespace gridhold
