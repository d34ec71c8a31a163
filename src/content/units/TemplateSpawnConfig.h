#pragma once

#include <string>

namespace gridhold {

// A further template an object spawns (a tower's projectiles) and how many to create up front.
struct TemplateSpawnConfig {
    std::string Template;
    int PreloadAmount = 0;
};

} // namespace gridhold
