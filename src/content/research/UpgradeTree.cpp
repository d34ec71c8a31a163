/*
 * Answers questions about a research tree by element id and edits its layout during authoring.
 * Lookups go through FindItem, a linear search of the item list, and an unknown id gives a neutral
 * answer or leaves the tree unchanged. Links are stored as ids in the parent item, not as
 * pointers, so they survive when the list moves its items.
 */
#include "content/research/UpgradeTree.h"

#include "content/research/IUpgradeTreeElement.h"

#include <algorithm>

namespace gridhold {
namespace {

// Positions are authored as whole cells; anything this close to (0, 0) is unplaced.
constexpr float UnplacedSquaredLength = 1e-10f;

bool IsElementId(std::span<const IUpgradeTreeElement* const> elements, std::string_view id)
{
    return std::any_of(elements.begin(), elements.end(),
                       [&](const IUpgradeTreeElement* element) { return element->GetId() == id; });
}

} // namespace

UpgradeTree::UpgradeTree(int width, int height, TreeType treeType, bool showLevelsInTree,
                         std::vector<UpgradeTreeItem> items)
    : _width(width), _height(height), _treeType(treeType), _showLevelsInTree(showLevelsInTree),
      _items(std::move(items))
{
}

// The first match wins. The pointer leads into the item vector, so it must not be kept across
// UpdateTreeList, which adds and erases items.
const UpgradeTreeItem* UpgradeTree::FindItem(std::string_view id) const
{
    const auto item = std::find_if(_items.begin(), _items.end(),
                                   [&](const UpgradeTreeItem& candidate) { return candidate.UpgradeId == id; });
    return item == _items.end() ? nullptr : &*item;
}

UpgradeTreeItem* UpgradeTree::FindItem(std::string_view id)
{
    // Casting const away is legal because this overload runs on a non-const tree; as_const picks
    // the const overload, without which the call would recurse forever.
    return const_cast<UpgradeTreeItem*>(std::as_const(*this).FindItem(id));
}

engine::Vector2 UpgradeTree::GetUpgradeTreePosition(std::string_view id) const
{
    const UpgradeTreeItem* item = FindItem(id);
    return item == nullptr ? engine::Vector2 {} : item->Position;
}

bool UpgradeTree::IsEnterPoint(std::string_view id) const
{
    const UpgradeTreeItem* item = FindItem(id);
    return item != nullptr && item->IsEnterPoint;
}

std::vector<std::string> UpgradeTree::GetChildrenForUpgrade(std::string_view id) const
{
    const UpgradeTreeItem* item = FindItem(id);
    return item == nullptr ? std::vector<std::string> {} : item->ChildUpgrades;
}

bool UpgradeTree::IsUpgradePlaced(std::string_view id) const
{
    const UpgradeTreeItem* item = FindItem(id);
    // The limit applies to the squared length, so it equals a distance of 0.00001 from the origin.
    // Cell (1, 1) has a squared length of 2 and counts as placed.
    return item != nullptr && item->Position.SquaredLength() >= UnplacedSquaredLength;
}

void UpgradeTree::SetItemPosition(std::string_view id, engine::Vector2 position)
{
    if (UpgradeTreeItem* item = FindItem(id)) {
        item->Position = position;
    }
}

void UpgradeTree::AddConnection(std::string_view parentId, std::string_view childId)
{
    UpgradeTreeItem* parent = FindItem(parentId);
    if (parent == nullptr) {
        return;
    }
    auto& children = parent->ChildUpgrades;
    // Adding the same link twice keeps one entry. The child id is not looked up; UpdateTreeList
    // later drops links to ids that are no element.
    if (std::find(children.begin(), children.end(), childId) == children.end()) {
        children.emplace_back(childId);
    }
}

void UpgradeTree::RemoveConnection(std::string_view parentId, std::string_view childId)
{
    if (UpgradeTreeItem* parent = FindItem(parentId)) {
        std::erase(parent->ChildUpgrades, childId);
    }
}

void UpgradeTree::UpdateTreeList(std::span<const IUpgradeTreeElement* const> elements)
{
    // Items without an id go first: if an element had an empty id too, the later match by id would
    // keep them.
    std::erase_if(_items, [](const UpgradeTreeItem& item) { return item.UpgradeId.empty(); });
    for (const IUpgradeTreeElement* element : elements) {
        // The search also sees items added earlier in this loop, so an id that occurs twice among
        // the elements gets one item.
        if (!element->GetId().empty() && FindItem(element->GetId()) == nullptr) {
            _items.emplace_back(element->GetId());
        }
    }
    // With items A, B and C, a link from B to C, and elements A, B and D, the list becomes A, B, D
    // and B loses its link. Kept items stay in order, with new ones at the end.
    std::erase_if(_items, [&](const UpgradeTreeItem& item) { return !IsElementId(elements, item.UpgradeId); });
    for (UpgradeTreeItem& item : _items) {
        std::erase_if(item.ChildUpgrades, [&](const std::string& child) { return !IsElementId(elements, child); });
    }
}

} // namespace gridhold
