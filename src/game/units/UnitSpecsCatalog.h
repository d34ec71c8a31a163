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

// The prepared specifications of every tower unit, kept beside the shared unit assets for the
// whole run. The spawn pools prepare the side's units when a level starts; towers and menus
// read them until the next preparation.
class UnitSpecsCatalog {
public:
    UnitSpecsCatalog() = default;
    UnitSpecsCatalog(const UnitSpecsCatalog&) = delete;
    UnitSpecsCatalog& operator=(const UnitSpecsCatalog&) = delete;

    static UnitSpecsCatalog& Instance();

    // The research the specifications are prepared from: the current campaign's.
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

    // Forgets every unit (the assets are about to go).
    void Clear() { _specs.clear(); }

private:
    template <typename TSpecs, typename TUnit>
    TSpecs& SpecsOf(const TUnit& unit);

    const IUpgradeStates* _upgradeStates = nullptr;
    std::unordered_map<const Unit*, std::unique_ptr<UnitSpecs>> _specs;
};

} // namespace gridhold
