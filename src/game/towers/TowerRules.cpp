/*
 * Combines the level's limits with the player's progress to decide on building, and with the
 * tower's own state to decide on upgrades.
 */
#include "game/towers/TowerRules.h"

#include "content/levels/CampaignLevel.h"
#include "content/units/Unit.h"
#include "content/units/UnitLevel.h"
#include "game/progress/CampaignProgress.h"
#include "game/towers/TowerBaseController.h"

namespace gridhold {

TowerRules::TowerRules(const CampaignLevel& level, LevelMode levelMode, const CampaignProgress* progress)
    : _level(&level), _levelMode(levelMode), _progress(progress), _maxTowerLevel(level.GetMaxTowerLevel(levelMode))
{
}

bool TowerRules::CanBuild(const Unit& unit) const
{
    if (_level == nullptr || _progress == nullptr || _level->IsTowerRestricted(_levelMode, unit)) {
        return false;
    }
    const std::vector<const UnitLevel*> levels = unit.GetLevels();
    // The empty check must come before front(), which needs at least one level.
    return _progress->GetItemState(unit) == ItemState::Opened && !levels.empty()
        && _progress->GetUpgradeState(unit, *levels.front()) == UpgradeState::Opened;
}

TowerRules::UpgradeOffer TowerRules::OfferUpgrade(const TowerBaseController& tower) const
{
    // Levels count from 1 in the cap and from 0 on the tower.
    if (tower.IsMaxed() || (_maxTowerLevel && tower.CurrentLevel() + 1 >= *_maxTowerLevel)) {
        // With a cap of 3, a tower whose CurrentLevel() is 2 stands at its third level: 2 + 1 >=
        // 3, so it is maxed even if its unit has a fourth.
        return UpgradeOffer::Maxed;
    }
    return tower.IsUpgradeAvailable() ? UpgradeOffer::Available : UpgradeOffer::Locked;
}

} // namespace gridhold
