#pragma once

#include "content/abilities/BoosterControllerConfig.h"
#include "content/research/IngameGoodInfo.h"

#include <string>

namespace gridhold {

// A consumable used in a level from the campaign's stock: bomb, EMP bomb, lives or money.
class Booster final : public IngameGoodInfo {
public:
    const std::string& InventoryIcon() const { return _inventoryIcon; }
    const std::string& IngameIcon() const { return _ingameIcon; }
    const std::string& Template() const { return _template; }
    const BoosterControllerConfig& Controller() const { return _controller; }

private:
    friend class BoosterLoader;

    std::string _inventoryIcon;
    std::string _ingameIcon;
    std::string _template;
    BoosterControllerConfig _controller;
};

} // namespace gridhold
