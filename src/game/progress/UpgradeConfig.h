#pragma once

#include "game/world/ProgressEnums.h"

#include <string>

namespace gridhold {

// Whether one research tree element of an item is bought.
struct UpgradeConfig {
    std::string Id;
    UpgradeState State = UpgradeState::Unknown;

    bool operator==(const UpgradeConfig&) const = default;
};

} // namespace gridhold
