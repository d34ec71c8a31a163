/*
 * Describes upgrades, modifiers, damage settings and research trees as tables that tie JSON field
 * names to private members, then checks what the tables cannot see one record at a time. Nested
 * records are built from the inside out: a table for the inner record is handed to the table of
 * the record that holds it. Duplicate damage settings are looked for as soon as their object has
 * been read. The tree check needs the complete item, because it compares the tree with the
 * elements that the item itself supplies.
 */
#include "content/research/UpgradeLoader.h"

#include "content/json/JsonObjectReader.h"
#include "content/research/IUpgradable.h"
#include "content/research/IUpgradeTreeElement.h"
#include "content/research/Upgrade.h"

#include <fmt/format.h>

#include <set>

namespace gridhold {

FieldTable<Upgrade> UpgradeLoader::UpgradeFields()
{
    FieldTable<Upgrade> fields;
    fields.Required("Id", &Upgrade::_id).Field("Price", &Upgrade::_price, 0).Field("Icon", &Upgrade::_icon);
    fields.Field("CommonUpgrade", &Upgrade::_commonUpgrade);
    for (std::size_t level = 0; level < Upgrade::LevelCount; ++level) {
        // The level is captured by value because the callback runs after the loop variable is
        // gone. Index 0 becomes "Level_1" and index 3 becomes "Level_4". The flag's present value
        // is passed as the fallback.
        fields.Custom("Level_" + std::to_string(level + 1), [level](JsonObjectReader& reader, std::string_view field, Upgrade& upgrade) {
            upgrade._levels[level] = reader.Bool(field, upgrade._levels[level]);
        });
    }
    fields.Key("NameLocalizationKey", &Upgrade::_nameLocalizationKey).Key("DescLocalizationKey", &Upgrade::_descLocalizationKey);
    return fields;
}

FieldTable<FloatStatModifier> UpgradeLoader::FloatModifierFields()
{
    FieldTable<FloatStatModifier> fields;
    fields.Field("Enabled", &StatModifier::_enabled)
        .Field("ModifierType", &StatModifier::_modifierType)
        .Field("RelativeValue", &FloatStatModifier::_relativeValue)
        .Field("AbsoluteValue", &FloatStatModifier::_absoluteValue);
    return fields;
}

// Friendship is not inherited, so StatModifier and IntStatModifier each have to name UpgradeLoader
// as a friend for this table to reach their private members. Both values are read whatever the
// modifier type is; ApplyToValue later uses just the one that the type selects.
FieldTable<IntStatModifier> UpgradeLoader::IntModifierFields()
{
    FieldTable<IntStatModifier> fields;
    fields.Field("Enabled", &StatModifier::_enabled)
        .Field("ModifierType", &StatModifier::_modifierType)
        .Field("RelativeValue", &IntStatModifier::_relativeValue)
        .Field("AbsoluteValue", &IntStatModifier::_absoluteValue);
    return fields;
}

namespace {

// Damage settings are looked up by type and by category, so a second entry for the same one
// would silently never apply.
template <typename TSetting, typename TKey>
void CheckUnique(const std::vector<TSetting>& settings, TKey TSetting::*key, const JsonObjectReader& reader,
                 std::string_view field, std::string_view keyName)
{
    std::set<TKey> seen;
    // Each repeat is reported at its own index: if entries 0, 2 and 5 share a key, entries 2 and 5
    // are reported. The set needs keys that can be ordered, which enum values are.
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
    // This table has no "Enabled" field, unlike the float and int modifier tables. It is passed to
    // both setting tables below, so it is not moved into the first one.
    FieldTable<DamageStatModifier> modifierFields;
    modifierFields.Field("ModifierType", &DamageStatModifier::_modifierType)
        .Field("RelativeValue", &DamageStatModifier::_relativeValue)
        .Field("AbsoluteValue", &DamageStatModifier::_absoluteValue);
    FieldTable<EnemyTypeDamageSetting> typeFields;
    typeFields.Field("EnemyType", &EnemyTypeDamageSetting::Type).Object("DamageModifier", &EnemyTypeDamageSetting::DamageModifier, modifierFields);
    FieldTable<EnemyCategoryDamageSetting> categoryFields;
    categoryFields.Field("EnemyCategory", &EnemyCategoryDamageSetting::Category)
        .Object("DamageModifier", &EnemyCategoryDamageSetting::DamageModifier, modifierFields);
    FieldTable<DamageModifierSettings> fields;
    fields.Each("TypeDamageSettings", &DamageModifierSettings::_typeDamageSettings, std::move(typeFields))
        .Each("CategoryDamageSettings", &DamageModifierSettings::_categoryDamageSettings, std::move(categoryFields));

    DamageModifierSettings settings;
    reader.Object(field, [&](JsonObjectReader& settingsReader) {
        // The lists must be filled before they are compared. The comparison stays inside this
        // callback because settingsReader is the reader of the object that holds both lists, so
        // the reported pointers start from there.
        fields.Read(settingsReader, settings);
        CheckUnique(settings._typeDamageSettings, &EnemyTypeDamageSetting::Type, settingsReader, "TypeDamageSettings", "enemy type");
        CheckUnique(settings._categoryDamageSettings, &EnemyCategoryDamageSetting::Category, settingsReader, "CategoryDamageSettings",
                    "enemy category");
    });
    return settings;
}

FieldTable<UpgradeTree> UpgradeLoader::TreeFields()
{
    // UpgradeId comes first, in keeping with the rule in UpgradeTreeItem that a reader fills the
    // id before the other fields.
    FieldTable<UpgradeTreeItem> itemFields;
    itemFields.Required("UpgradeId", &UpgradeTreeItem::UpgradeId)
        .Field("IsEnterPoint", &UpgradeTreeItem::IsEnterPoint)
        .Field("Position", &UpgradeTreeItem::Position)
        .Field("ChildUpgrades", &UpgradeTreeItem::ChildUpgrades);
    FieldTable<UpgradeTree> fields;
    fields.Field("Width", &UpgradeTree::_width, 0)
        .Field("Height", &UpgradeTree::_height, 0)
        .Field("TreeType", &UpgradeTree::_treeType)
        .Field("ShowLevelsInTree", &UpgradeTree::_showLevelsInTree)
        .Each("Items", &UpgradeTree::_items, std::move(itemFields));
    return fields;
}

// Collects the element ids first, since both the tree items and their child links are compared
// with that set. Problems are reported and the loop goes on, so one call can report several; the
// item itself is not changed.
void UpgradeLoader::CheckTree(const IUpgradable& item, const ContentFile& file)
{
    const std::vector<const IUpgradeTreeElement*> elements = item.GetTreeElements();
    std::set<std::string> ids;
    for (const IUpgradeTreeElement* element : elements) {
        // The emptiness test comes first so that an empty id never enters the set. The empty
        // pointer stands for the whole document, as an element does not tell where in the file it
        // was read.
        if (!element->GetId().empty() && !ids.insert(element->GetId()).second) {
            file.Report("", "expected unique research element ids, found \"" + element->GetId() + "\" twice");
        }
    }
    const UpgradeTree& tree = item.GetTree();
    std::set<std::string> placed;
    for (std::size_t i = 0; i < tree.Items().size(); ++i) {
        const UpgradeTreeItem& treeItem = tree.Items()[i];
        const std::string pointer = "/Tree/Items/" + std::to_string(i);
        // The set holds no empty id, so without the emptiness test an item lacking its id would be
        // reported here as naming an unknown element.
        if (!treeItem.UpgradeId.empty() && ids.count(treeItem.UpgradeId) == 0) {
            file.Report(pointer + "/UpgradeId", "expected the id of a research element of " + item.Id()
                                                    + ", found \"" + treeItem.UpgradeId + "\"");
        }
        // UpgradeTree::FindItem returns the first item with an id, so the position and children of
        // a later duplicate would not be found by lookup.
        if (!placed.insert(treeItem.UpgradeId).second) {
            file.Report(pointer + "/UpgradeId", "expected one tree item per element, found \"" + treeItem.UpgradeId + "\" twice");
        }
        for (std::size_t c = 0; c < treeItem.ChildUpgrades.size(); ++c) {
            // A child has to be an element of the item; whether it has a tree item of its own is
            // not asked here. The first child of the third item is reported at
            // "/Tree/Items/2/ChildUpgrades/0".
            if (ids.count(treeItem.ChildUpgrades[c]) == 0) {
                file.Report(pointer + "/ChildUpgrades/" + std::to_string(c),
                            "expected the id of a research element of " + item.Id() + ", found \"" + treeItem.ChildUpgrades[c] + "\"");
            }
        }
        const engine::Vector2 position = treeItem.Position;
        // Cells count from 1 and both ends are included. In a 4x3 grid (4, 3) passes, while (5, 1)
        // and (0, 2) are reported. With a width or height of 0 no cell fits, so every placed item
        // is reported.
        const bool inGrid = position.x >= 1 && position.x <= static_cast<float>(tree.Width()) && position.y >= 1
                            && position.y <= static_cast<float>(tree.Height());
        // The zero position marks an element that is not placed, so it is exempt from the grid
        // check although it lies outside the grid.
        const bool isPlaced = position != engine::Vector2 {};
        if (isPlaced && !inGrid) {
            file.Report(pointer + "/Position", fmt::format("expected a cell inside the {}x{} grid, found ({}, {})", tree.Width(),
                                                           tree.Height(), position.x, position.y));
        }
    }
}

} // namespace gridhold
