/*
 * Gives an ability kind its typed upgrade list while research code sees only the general
 * interface. AbilityLoader uses UpgradeType to choose the fields it reads.
 */
#pragma once

#include "content/abilities/Ability.h"
#include "content/research/UpgradeList.h"

namespace gridhold {

// An ability kind with its list of research upgrades, which are its tree elements.
template <typename TUpgrade>
class UpgradableAbility : public Ability {
public:
    using UpgradeType = TUpgrade;

    const UpgradeList<TUpgrade>& Upgrades() const { return _upgrades; }

    // Builds a new list on each call, so one taken before AddUpgrade or RemoveUpgrade does not
    // follow the change.
    std::vector<const IUpgradeTreeElement*> GetTreeElements() const override
    {
        std::vector<const IUpgradeTreeElement*> elements;
        _upgrades.AppendTo(elements);
        return elements;
    }

    // The caller passes the bare name; the prefix is put in front here.
    void AddUpgrade(const std::string& newUpgradeName) override { _upgrades.Add(UpgradePrefix() + newUpgradeName); }
    void RemoveUpgrade(const IUpgradeTreeElement* upgrade) override { _upgrades.Remove(upgrade); }

private:
    friend class AbilityLoader;

    UpgradeList<TUpgrade> _upgrades;
};

} // namespace gridhold
