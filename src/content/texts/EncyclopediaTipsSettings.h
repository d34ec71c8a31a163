#pragma once

#include <string>
#include <vector>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

// The encyclopedia's plain, indexed list of tips.
class EncyclopediaTipsSettings {
public:
    const std::vector<std::string>& Tips() const { return _tips; }
    int TipsCount() const { return static_cast<int>(_tips.size()); }
    // The translation of the tip at index; empty outside the list.
    std::string GetTip(int index, const engine::Localization& localization) const;

private:
    friend class TipsLoader;

    std::vector<std::string> _tips;
};

} // namespace gridhold
