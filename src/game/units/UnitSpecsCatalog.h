#pragma once

#include "game/units/FreezeTowerLevelSpecs.h"
#include "game/units/GunsTowerLevelSpecs.h"
#include "game/units/LaserTowerLevelSpecs.h"
#include "game/units/RadarTowerLevelSpecs.h"
#include "game/units/TeslaTowerLevelSpecs.h"
#include "game/units/UnitSpecs.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace gridhold {

class FreezeTowerUnit;
class GunTowerUnit;
class IUpgradeStates;
class LaserTowerUnit;
class RadarTowerUnit;
class TeslaTowerUnit;
class Unit;

// The prepared specifications of the tower units of a level. The level's spawn pools own them and
// prepare the side's units from the current campaign's research when the level starts; towers
// and menus read them, unchanged, for the whole level.
class UnitSpecsCatalog {
public:
    UnitSpecsCatalog() = default;
    UnitSpecsCatalog(const UnitSpecsCatalog&) = delete;
    UnitSpecsCatalog& operator=(const UnitSpecsCatalog&) = delete;

    // The research the specifications are prepared from; none means nothing is bought.
    void SetUpgradeStates(const IUpgradeStates* upgradeStates) { _upgradeStates = upgradeStates; }

    // Rebuilds the unit's specifications from the research; nothing for a unit that is not a
    // tower.
    void PrepareSpecs(const Unit& unit);

    // A unit that was never prepared is prepared on the spot, with an error in the log.
    const std::vector<GunsTowerLevelSpecs>& CachedSpecs(const GunTowerUnit& unit);
    const std::vector<LaserTowerLevelSpecs>& CachedSpecs(const LaserTowerUnit& unit);
    const std::vector<TeslaTowerLevelSpecs>& CachedSpecs(const TeslaTowerUnit& unit);
    const std::vector<FreezeTowerLevelSpecs>& CachedSpecs(const FreezeTowerUnit& unit);
    const std::vector<RadarTowerLevelSpecs>& CachedSpecs(const RadarTowerUnit& unit);

    // The first level's prepared build price; 0 for a unit that was never prepared.
    int BuildPrice(const Unit& unit) const;
    // A prepared level's reach before tile and radar bonuses (what the placement menu's range
    // ring shows); 0 for a unit that was never prepared.
    float LevelRange(const Unit& unit, std::size_t level) const;

private:
    template <typename TSpecs, typename TUnit>
    TSpecs& SpecsOf(const TUnit& unit);

    const IUpgradeStates* _upgradeStates = nullptr;
    std::unordered_map<const Unit*, std::unique_ptr<UnitSpecs>> _specs;
};

} // namespace gridhold
