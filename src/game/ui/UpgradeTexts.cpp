/*
 * Finds the texts of a research element by its concrete type, as both functions are handed only
 * the common interface. Each tries Upgrade first and then UnitLevel, so a new kind of element
 * needs a branch in both.
 */
#include "game/ui/UpgradeTexts.h"

#include "content/research/Upgrade.h"
#include "content/units/UnitLevel.h"

namespace gridhold {

std::string UpgradeName(const IUpgradeTreeElement& element, const engine::Localization& texts)
{
    if (const auto* upgrade = dynamic_cast<const Upgrade*>(&element)) {
        return upgrade->LocalizedName(texts);
    }
    if (const auto* level = dynamic_cast<const UnitLevel*>(&element)) {
        return level->LocalizedName(texts);
    }
    // Another kind of element shows its raw id instead of a blank title.
    return element.GetId();
}

std::string UpgradeDescription(const IUpgradeTreeElement& element, const engine::Localization& texts)
{
    if (const auto* upgrade = dynamic_cast<const Upgrade*>(&element)) {
        return upgrade->LocalizedDescription(texts);
    }
    if (const auto* level = dynamic_cast<const UnitLevel*>(&element)) {
        return level->LocalizedDescription(texts);
    }
    return {};
}

} // namespace gridhold
