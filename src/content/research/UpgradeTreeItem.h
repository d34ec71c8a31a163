#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace gridhold {

// Where one research element sits in its tree and which elements depend on it.
struct UpgradeTreeItem {
    explicit UpgradeTreeItem(std::string upgradeId) : UpgradeId(std::move(upgradeId)) {}

    std::string UpgradeId;
    // The research screen draws a link from the unit's category button to an enter point.
    bool IsEnterPoint = false;
    // Column and row, both counted from 1; (0, 0) means the element is not placed.
    engine::Vector2 Position;
    std::vector<std::string> ChildUpgrades;
};

} // namespace gridhold
