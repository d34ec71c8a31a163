#pragma once

#include <string>

namespace gridhold {

// A lightning look for arcs up to a length.
struct LightningSergmentItem {
    float UpperBorder = 0.0f;
    std::string ItemMaterial;
};

} // namespace gridhold
