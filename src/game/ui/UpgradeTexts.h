#pragma once

#include <string>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

class IUpgradeTreeElement;

// The translated name and description of a research element, a tower level or an upgrade.
std::string UpgradeName(const IUpgradeTreeElement& element, const engine::Localization& texts);
std::string UpgradeDescription(const IUpgradeTreeElement& element, const engine::Localization& texts);

} // namespace gridhold
