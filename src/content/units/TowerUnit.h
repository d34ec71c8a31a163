#pragma once

#include "content/research/UpgradeList.h"
#include "content/units/Unit.h"

#include <vector>

namespace gridhold {

// A tower unit with its kind's levels and common upgrades.
template <typename TLevel, typename TUpgrade>
class TowerUnit : public Unit {
public:
    using LevelType = TLevel;
    using UpgradeType = TUpgrade;

    const std::vector<TLevel>& Levels() const { return _levels; }
    const UpgradeList<TUpgrade>& CommonUpgrades() const { return _commonUpgrades; }

    std::vector<const UnitLevel*> GetLevels() const override
    {
        std::vector<const UnitLevel*> levels;
        levels.reserve(_levels.size());
        for (const TLevel& level : _levels) {
            levels.push_back(&level);
        }
        return levels;
    }

    // The common upgrades, then the levels when the tree shows them: exactly the elements the
    // progress record tracks.
    std::vector<const IUpgradeTreeElement*> GetTreeElements() const override
    {
        std::vector<const IUpgradeTreeElement*> elements;
        _commonUpgrades.AppendTo(elements);
        if (GetTree().ShowLevelsInTree()) {
            for (const TLevel& level : _levels) {
                elements.push_back(&level);
            }
        }
        return elements;
    }

    void AddUpgrade(const std::string& newUpgradeName) override { _commonUpgrades.Add(UpgradePrefix() + newUpgradeName); }
    void RemoveUpgrade(const IUpgradeTreeElement* upgrade) override { _commonUpgrades.Remove(upgrade); }

private:
    friend class UnitLoader;

    std::vector<TLevel> _levels;
    UpgradeList<TUpgrade> _commonUpgrades;
};

} // namespace gridhold
