#include "content/research/UpgradeLoader.h"

#include "content/research/IUpgradable.h"
#include "content/research/IUpgradeTreeElement.h"
#include "content/json/JsonObjectReader.h"
#include "content/research/Upgrade.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace gridhold {

FieldTable<Upgrade> UpgradeLoader::UpgradeFields()
{
    FieldTable<Upgrade> fields;
    fields.Required("Id", &Upgrade::_id).Field("Price", &Upgrade::_price, 0).Field("Icon", &Upgrade::_icon);
    fields.Field("CommonUpgrade", &Upgrade::_commonUpgrade);
    for (std::size_t level = 0; level < Upgrade::LevelCount; ++level) {
        fields.Custom("Level_" + std::to_string(level + 1), [level](JsonObjectReader& reader, std::string_view field, Upgrade& upgrade) {
            upgrade._levels[level] = reader.Bool(field, upgrade._levels[level]);
        });
    }
    fields.Key("NameLocalizationKey", &Upgrade::_nameLocalizationKey).Key("DescLocalizationKey", &Upgrade::_descLocalizationKey);
    return fields;
}

FloatStatModifier UpgradeLoader::ReadFloatModifier(JsonObjectReader& reader, std::string_view field)
{
    FloatStatModifier modifier;
    reader.Object(field, [&](JsonObjectReader& fields) {
        modifier = FloatStatModifier(fields.Bool("Enabled", false), fields.Enum("ModifierType", ModifierType::Relative),
                                     fields.Float("RelativeValue", 0.0f), fields.Float("AbsoluteValue", 0.0f));
    });
    return modifier;
}

IntStatModifier UpgradeLoader::ReadIntModifier(JsonObjectReader& reader, std::string_view field)
{
    IntStatModifier modifier;
    reader.Object(field, [&](JsonObjectReader& fields) {
        modifier = IntStatModifier(fields.Bool("Enabled", false), fields.Enum("ModifierType", ModifierType::Relative),
                                   fields.Float("RelativeValue", 0.0f), fields.Int("AbsoluteValue", 0));
    });
    return modifier;
}

namespace {

DamageStatModifier ReadDamageStatModifier(JsonObjectReader& reader)
{
    DamageStatModifier modifier;
    reader.Object("DamageModifier", [&](JsonObjectReader& fields) {
        modifier = DamageStatModifier(fields.Enum("ModifierType", ModifierType::Relative),
                                      fields.Float("RelativeValue", 0.0f), fields.Float("AbsoluteValue", 0.0f));
    });
    return modifier;
}

// Damage settings are looked up by type and by category, so a second entry for the same one
// would silently never apply.
template <typename TSetting, typename TKey>
void CheckUnique(const std::vector<TSetting>& settings, TKey TSetting::*key, const JsonObjectReader& reader,
                 std::string_view field, std::string_view keyName)
{
    std::set<TKey> seen;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (!seen.insert(settings[i].*key).second) {
            reader.File().Report(reader.Pointer(field, i), "expected at most one entry per " + std::string(keyName)
                                                               + ", found a second entry for " + std::string(EnumName(settings[i].*key)));
        }
    }
}

} // namespace

DamageModifierSettings UpgradeLoader::ReadDamageModifierSettings(JsonObjectReader& reader, std::string_view field)
{
    DamageModifierSettings settings;
    reader.Object(field, [&](JsonObjectReader& fields) {
        std::vector<EnemyTypeDamageSetting> types;
        fields.Objects("TypeDamageSettings", [&](JsonObjectReader& entry, std::size_t) {
            types.push_back({entry.Enum("EnemyType", EnemyType::Ground), ReadDamageStatModifier(entry)});
        });
        std::vector<EnemyCategoryDamageSetting> categories;
        fields.Objects("CategoryDamageSettings", [&](JsonObjectReader& entry, std::size_t) {
            categories.push_back({entry.Enum("EnemyCategory", EnemyCategory::Trooper), ReadDamageStatModifier(entry)});
        });
        CheckUnique(types, &EnemyTypeDamageSetting::Type, fields, "TypeDamageSettings", "enemy type");
        CheckUnique(categories, &EnemyCategoryDamageSetting::Category, fields, "CategoryDamageSettings", "enemy category");
        settings = DamageModifierSettings(std::move(types), std::move(categories));
    });
    return settings;
}

UpgradeTree UpgradeLoader::ReadTree(JsonObjectReader& reader, std::string_view field)
{
    UpgradeTree tree;
    reader.Object(field, [&](JsonObjectReader& fields) {
        const int width = fields.Int("Width", 0, 0);
        const int height = fields.Int("Height", 0, 0);
        const TreeType treeType = fields.Enum("TreeType", TreeType::Vertical);
        const bool showLevelsInTree = fields.Bool("ShowLevelsInTree", false);
        std::vector<UpgradeTreeItem> items;
        fields.Objects("Items", [&](JsonObjectReader& entry, std::size_t) {
            UpgradeTreeItem item(entry.NonEmptyString("UpgradeId", true));
            item.IsEnterPoint = entry.Bool("IsEnterPoint", false);
            item.Position = entry.Vector2("Position", {});
            item.ChildUpgrades = entry.StringList("ChildUpgrades");
            items.push_back(std::move(item));
        });
        tree = UpgradeTree(width, height, treeType, showLevelsInTree, std::move(items));
    });
    return tree;
}

void UpgradeLoader::CheckTree(const IUpgradable& item, const ContentFile& file)
{
    const std::vector<const IUpgradeTreeElement*> elements = item.GetTreeElements();
    std::set<std::string> ids;
    for (const IUpgradeTreeElement* element : elements) {
        if (!element->GetId().empty() && !ids.insert(element->GetId()).second) {
            file.Report("", "expected unique research element ids, found \"" + element->GetId() + "\" twice");
        }
    }
    const UpgradeTree& tree = item.GetTree();
    std::set<std::string> placed;
    for (std::size_t i = 0; i < tree.Items().size(); ++i) {
        const UpgradeTreeItem& treeItem = tree.Items()[i];
        const std::string pointer = "/Tree/Items/" + std::to_string(i);
        if (!treeItem.UpgradeId.empty() && ids.count(treeItem.UpgradeId) == 0) {
            file.Report(pointer + "/UpgradeId", "expected the id of a research element of " + item.Id()
                                                    + ", found \"" + treeItem.UpgradeId + "\"");
        }
        if (!placed.insert(treeItem.UpgradeId).second) {
            file.Report(pointer + "/UpgradeId", "expected one tree item per element, found \"" + treeItem.UpgradeId + "\" twice");
        }
        for (std::size_t c = 0; c < treeItem.ChildUpgrades.size(); ++c) {
            if (ids.count(treeItem.ChildUpgrades[c]) == 0) {
                file.Report(pointer + "/ChildUpgrades/" + std::to_string(c),
                            "expected the id of a research element of " + item.Id() + ", found \"" + treeItem.ChildUpgrades[c] + "\"");
            }
        }
        const engine::Vector2 position = treeItem.Position;
        const bool inGrid = position.x >= 1 && position.x <= static_cast<float>(tree.Width()) && position.y >= 1
                            && position.y <= static_cast<float>(tree.Height());
        const bool isPlaced = position != engine::Vector2 {};
        if (isPlaced && !inGrid) {
            file.Report(pointer + "/Position", fmt::format("expected a cell inside the {}x{} grid, found ({}, {})", tree.Width(),
                                                           tree.Height(), position.x, position.y));
        }
    }
}

} // namespace gridhold
