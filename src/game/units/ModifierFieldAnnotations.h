#pragma once

#include "game/units/ModifierAnnotation.h"

#include <string_view>

namespace gridhold {

// How an editor presents one modifier field of a research upgrade record: its absolute and its
// relative value.
struct ModifierFieldAnnotations {
    std::string_view UpgradeKind;
    std::string_view Field;
    ModifierAnnotation Absolute;
    ModifierAnnotation Relative;

    // The annotations of a field ("GunTowerUpgrade", "Damage"), or null for a field that is not
    // a modifier.
    static const ModifierFieldAnnotations* Find(std::string_view upgradeKind, std::string_view field);
};

} // namespace gridhold
