#pragma once

#include "game/progress/UpgradeConfig.h"

#include <string>
#include <vector>

namespace gridhold {

// The research record of one tower or ability: the state of each of its tree elements.
struct ItemConfig {
    std::string Id;
    // Always 0 in records the game creates; kept because the file carries it.
    int State = 0;
    std::vector<UpgradeConfig> Upgrades;

    bool operator==(const ItemConfig&) const = default;
};

} // namespace gridhold
