#pragma once

#include <cstdint>
#include <string>

namespace gridhold {

// The balance of one currency, keyed by the currency's id.
struct CurrencyBalance {
    std::string Id;
    std::int64_t Balance = 0;

    bool operator==(const CurrencyBalance&) const = default;
};

} // namespace gridhold
