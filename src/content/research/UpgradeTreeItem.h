#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace gridhold {

template <typename TRecord>
class FieldTable;

// Where one research element sits in its tree and which elements depend on it.
struct UpgradeTreeItem {
    explicit UpgradeTreeItem(std::string upgradeId) : UpgradeId(std::move(upgradeId)) {}

    std::string UpgradeId;
    // The research screen draws a link from the unit's category button to an enter point.
    bool IsEnterPoint = false;
    // Column and row, both counted from 1; (0, 0) means the element is not placed.
    engine::Vector2 Position;
    std::vector<std::string> ChildUpgrades;

private:
    // Only a reader makes an item before its id: the id is its first field.
    template <typename TRecord>
    friend class FieldTable;

    UpgradeTreeItem() = default;
};

} // namespace gridhold
