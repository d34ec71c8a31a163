#pragma once

#include "content/Enums.h"

#include <optional>

namespace gridhold {

class CampaignLevel;
class CampaignProgress;
class TowerBaseController;
class Unit;

// What a level lets the player build and upgrade: the towers its Heroic or Iron mode takes away
// and the tower level it caps, on top of what the player has unlocked and researched. The menus
// show it and the level controller holds to it.
class TowerRules {
public:
    // How the details menu offers the next level of a tower.
    enum class UpgradeOffer {
        Available,
        // Research has not opened the next level.
        Locked,
        // The tower is at its last level, or at the level the mode caps.
        Maxed,
    };

    // Nothing to build: no level is being played.
    TowerRules() = default;
    // Without a progress record nothing is unlocked.
    TowerRules(const CampaignLevel& level, LevelMode levelMode, const CampaignProgress* progress);

    // The mode does not restrict the tower, the player has unlocked it (its unlocking level is
    // reached) and research has opened its first level.
    bool CanBuild(const Unit& unit) const;
    UpgradeOffer OfferUpgrade(const TowerBaseController& tower) const;
    // The highest level a tower may reach, counted from 1; none when the mode sets no cap.
    std::optional<int> MaxTowerLevel() const { return _maxTowerLevel; }

private:
    const CampaignLevel* _level = nullptr;
    LevelMode _levelMode = LevelMode::Normal;
    const CampaignProgress* _progress = nullptr;
    std::optional<int> _maxTowerLevel;
};

} // namespace gridhold
