#pragma once

#include <string>

namespace gridhold {

// The stock of one booster.
struct IngameGoodConfig {
    std::string Id;
    int Count = 0;

    bool operator==(const IngameGoodConfig&) const = default;
};

} // namespace gridhold
