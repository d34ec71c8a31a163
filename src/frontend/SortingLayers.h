#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gridhold::frontend {

// The order in which sorting layers are drawn, bottom first. A layer the list does not name is
// drawn with "Default" (and reported once), so a typo shows up without hiding anything.
class SortingLayers {
public:
    SortingLayers();

    int IndexOf(std::string_view layer);
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names;
    std::vector<std::string> _reported;
    int _default = 0;
};

} // namespace gridhold::frontend
