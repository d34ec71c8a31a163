#pragma once

#include "content/Enums.h"
#include "content/research/UpgradeTreeItem.h"

#include <span>
#include <string_view>
#include <vector>

namespace gridhold {

class IUpgradeTreeElement;

// Layout of a unit's research tree: a grid of Width columns by Height rows holding one item
// per research element, with parent -> child links.
class UpgradeTree {
public:
    UpgradeTree() = default;
    UpgradeTree(int width, int height, TreeType treeType, bool showLevelsInTree, std::vector<UpgradeTreeItem> items);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TreeType GetTreeType() const { return _treeType; }
    bool ShowLevelsInTree() const { return _showLevelsInTree; }
    const std::vector<UpgradeTreeItem>& Items() const { return _items; }

    const UpgradeTreeItem* FindItem(std::string_view id) const;
    engine::Vector2 GetUpgradeTreePosition(std::string_view id) const;
    bool IsEnterPoint(std::string_view id) const;
    // A copy of the item's children; empty when there is no such item.
    std::vector<std::string> GetChildrenForUpgrade(std::string_view id) const;
    bool IsUpgradePlaced(std::string_view id) const;

    // Authoring operations.
    void SetItemPosition(std::string_view id, engine::Vector2 position);
    void AddConnection(std::string_view parentId, std::string_view childId);
    void RemoveConnection(std::string_view parentId, std::string_view childId);
    // Brings the items in line with the unit's elements: drops items without an id, adds an
    // item for every element that has none, drops items of ids that are no element, and drops
    // child links to ids that are no element. Positions of kept items stay as they were.
    void UpdateTreeList(std::span<const IUpgradeTreeElement* const> elements);

private:
    friend class UpgradeLoader;

    UpgradeTreeItem* FindItem(std::string_view id);

    int _width = 0;
    int _height = 0;
    TreeType _treeType = TreeType::Vertical;
    bool _showLevelsInTree = false;
    std::vector<UpgradeTreeItem> _items;
};

} // namespace gridhold
