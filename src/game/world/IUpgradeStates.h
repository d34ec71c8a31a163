#pragma once

#include <string_view>

namespace gridhold {

class IUpgradable;

// What tower specifications need from the player's research: whether an element of an item's
// research tree (a level or an upgrade) is bought. The campaign progress answers it for the
// current campaign.
class IUpgradeStates {
public:
    virtual ~IUpgradeStates() = default;

    // An element the record does not hold counts as not bought.
    virtual bool IsUpgradeOpened(const IUpgradable& item, std::string_view elementId) const = 0;
};

} // namespace gridhold
