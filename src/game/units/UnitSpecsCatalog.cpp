/*
 * Keeps one specs object per tower unit, keyed by the unit's address, with a concrete type picked
 * from the unit's runtime type. PrepareSpecs fills an entry from the current upgrade states, while
 * the CachedSpecs overloads go through SpecsOf, which makes up for an entry that is missing or
 * unprepared. The price and range queries just look up and fall back to zero. The upgrade states
 * should be set before preparing, because they are read at that moment.
 */
#include "game/units/UnitSpecsCatalog.h"

#include "content/units/FreezeTowerUnit.h"
#include "content/units/GunTowerUnit.h"
#include "content/units/LaserTowerUnit.h"
#include "content/units/RadarTowerUnit.h"
#include "content/units/TeslaTowerUnit.h"
#include "engine/core/Log.h"
#include "game/units/TowerUnitSpecs.h"

namespace gridhold {

namespace {

using GunTowerSpecs = TowerUnitSpecs<GunTowerUnit, GunsTowerLevelSpecs>;
using LaserTowerSpecs = TowerUnitSpecs<LaserTowerUnit, LaserTowerLevelSpecs>;
using TeslaTowerSpecs = TowerUnitSpecs<TeslaTowerUnit, TeslaTowerLevelSpecs>;
using FreezeTowerSpecs = TowerUnitSpecs<FreezeTowerUnit, FreezeTowerLevelSpecs>;
using RadarTowerSpecs = TowerUnitSpecs<RadarTowerUnit, RadarTowerLevelSpecs>;

// Tries the five tower classes in turn and wraps the first match. Null tells PrepareSpecs that the
// unit is none of them, so nothing is stored for it.
std::unique_ptr<UnitSpecs> CreateSpecs(const Unit& unit)
{
    if (const auto* gun = dynamic_cast<const GunTowerUnit*>(&unit)) {
        return std::make_unique<GunTowerSpecs>(*gun);
    }
    if (const auto* laser = dynamic_cast<const LaserTowerUnit*>(&unit)) {
        return std::make_unique<LaserTowerSpecs>(*laser);
    }
    if (const auto* tesla = dynamic_cast<const TeslaTowerUnit*>(&unit)) {
        return std::make_unique<TeslaTowerSpecs>(*tesla);
    }
    if (const auto* freeze = dynamic_cast<const FreezeTowerUnit*>(&unit)) {
        return std::make_unique<FreezeTowerSpecs>(*freeze);
    }
    if (const auto* radar = dynamic_cast<const RadarTowerUnit*>(&unit)) {
        return std::make_unique<RadarTowerSpecs>(*radar);
    }
    return nullptr;
}

} // namespace

void UnitSpecsCatalog::PrepareSpecs(const Unit& unit)
{
    // The key is an address, so a copy of a unit counts as a different unit; later lookups must
    // pass the same object.
    auto found = _specs.find(&unit);
    if (found == _specs.end()) {
        std::unique_ptr<UnitSpecs> created = CreateSpecs(unit);
        if (created == nullptr) {
            return;
        }
        found = _specs.emplace(&unit, std::move(created)).first;
    }
    // Runs for existing entries too, so a second call picks up research that changed since the
    // first.
    found->second->PrepareSpecs(_upgradeStates);
}

template <typename TSpecs, typename TUnit>
TSpecs& UnitSpecsCatalog::SpecsOf(const TUnit& unit)
{
    auto found = _specs.find(&unit);
    if (found == _specs.end()) {
        found = _specs.emplace(&unit, std::make_unique<TSpecs>(unit)).first;
    }
    // The cast is unchecked. It holds because CreateSpecs and the CachedSpecs overloads pair each
    // unit class with the same specs type; keep both in step when adding a tower.
    auto& specs = static_cast<TSpecs&>(*found->second);
    if (!specs.IsPrepared()) {
        engine::Log::Error("Tower cached specs are empty! Trying to recalculate.");
        specs.PrepareSpecs(_upgradeStates);
    }
    return specs;
}

const std::vector<GunsTowerLevelSpecs>& UnitSpecsCatalog::CachedSpecs(const GunTowerUnit& unit)
{
    return SpecsOf<GunTowerSpecs>(unit).CachedSpecs();
}

const std::vector<LaserTowerLevelSpecs>& UnitSpecsCatalog::CachedSpecs(const LaserTowerUnit& unit)
{
    return SpecsOf<LaserTowerSpecs>(unit).CachedSpecs();
}

const std::vector<TeslaTowerLevelSpecs>& UnitSpecsCatalog::CachedSpecs(const TeslaTowerUnit& unit)
{
    return SpecsOf<TeslaTowerSpecs>(unit).CachedSpecs();
}

const std::vector<FreezeTowerLevelSpecs>& UnitSpecsCatalog::CachedSpecs(const FreezeTowerUnit& unit)
{
    return SpecsOf<FreezeTowerSpecs>(unit).CachedSpecs();
}

const std::vector<RadarTowerLevelSpecs>& UnitSpecsCatalog::CachedSpecs(const RadarTowerUnit& unit)
{
    return SpecsOf<RadarTowerSpecs>(unit).CachedSpecs();
}

int UnitSpecsCatalog::BuildPrice(const Unit& unit) const
{
    // Unlike SpecsOf, this const lookup does not create a missing entry.
    const auto found = _specs.find(&unit);
    return found != _specs.end() ? found->second->BuildPrice() : 0;
}

float UnitSpecsCatalog::LevelRange(const Unit& unit, std::size_t level) const
{
    const auto found = _specs.find(&unit);
    return found != _specs.end() ? found->second->LevelRange(level) : 0.0f;
}

} // namespace gridhold
