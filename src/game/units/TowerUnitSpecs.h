#pragma once

#include "game/units/UnitSpecs.h"
#include "game/world/IUpgradeStates.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace gridhold {

// One tower unit's level specifications: each level's base values with the bought research
// applied. Common upgrades come first, in list order, then the level's own upgrades; only a
// common pass may change the build price. Modifiers on one field apply one after another, so
// their order matters ((v + a) * r is not v * r + a).
template <typename TUnit, typename TLevelSpecs>
class TowerUnitSpecs final : public UnitSpecs {
public:
    explicit TowerUnitSpecs(const TUnit& unit) : _unit(unit) {}

    const TUnit& GetUnit() const { return _unit; }
    const std::vector<TLevelSpecs>& CachedSpecs() const { return _cachedSpecs; }

    int BuildPrice() const override { return _cachedSpecs.empty() ? 0 : _cachedSpecs.front().BuildPrice; }
    float LevelRange(std::size_t level) const override { return level < _cachedSpecs.size() ? _cachedSpecs[level].Range : 0.0f; }

    void PrepareSpecs(const IUpgradeStates* upgradeStates) override
    {
        _upgradeStates = upgradeStates;
        const auto& levels = _unit.Levels();
        std::vector<TLevelSpecs> prepared;
        prepared.reserve(levels.size());
        for (std::size_t index = 0; index < levels.size(); ++index) {
            prepared.push_back(PrepareLevel(levels[index], index));
        }
        _cachedSpecs = std::move(prepared);
        MarkPrepared();
    }

private:
    template <typename TLevel>
    TLevelSpecs PrepareLevel(const TLevel& level, std::size_t index) const
    {
        TLevelSpecs specs(level);
        specs.IsOpened = IsOpened(level.GetId());
        for (const auto& upgrade : _unit.CommonUpgrades().Items()) {
            if (AppliesToLevel(upgrade, index) && IsOpened(upgrade.GetId())) {
                TowerLevelSpecs::Apply(upgrade.BuildPrice(), specs.BuildPrice);
                specs.ApplyUpgrade(upgrade);
            }
        }
        for (const auto& upgrade : level.Upgrades().Items()) {
            if (IsOpened(upgrade.GetId())) {
                specs.ApplyUpgrade(upgrade);
            }
        }
        return specs;
    }

    // The level mask covers the first four levels; a later level takes common upgrades only.
    template <typename TUpgrade>
    static bool AppliesToLevel(const TUpgrade& upgrade, std::size_t index)
    {
        if (upgrade.CommonUpgrade()) {
            return true;
        }
        const auto mask = upgrade.GetLevelUpgradeMask();
        return index < mask.size() && mask[index];
    }

    bool IsOpened(std::string_view elementId) const
    {
        return _upgradeStates != nullptr && _upgradeStates->IsUpgradeOpened(_unit, elementId);
    }

    const TUnit& _unit;
    const IUpgradeStates* _upgradeStates = nullptr;
    std::vector<TLevelSpecs> _cachedSpecs;
};

} // namespace gridhold
