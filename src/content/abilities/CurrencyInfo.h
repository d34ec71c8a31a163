#pragma once

#include <string>

namespace gridhold {

// An in-game currency (the coins). Id is the name of its file; balances are keyed by it.
class CurrencyInfo {
public:
    const std::string& Id() const { return _id; }
    const std::string& Icon() const { return _icon; }

private:
    friend class BoosterLoader;

    std::string _id;
    std::string _icon;
};

} // namespace gridhold
