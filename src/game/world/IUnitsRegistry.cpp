/*
 * Supplies one shared registry without units, so callers can loop over its lists without a null
 * check.
 */
#include "game/world/IUnitsRegistry.h"

namespace gridhold {
namespace {

class EmptyUnitsRegistry final : public IUnitsRegistry {
public:
    // The paired getters can share a vector because nothing fills it.
    const Enemies& GetActiveEnemies() const override { return _enemies; }
    const Enemies& GetActiveAirEnemies() const override { return _enemies; }
    const Towers& GetActiveGroundTowers() const override { return _towers; }
    const Towers& GetActiveAirTowers() const override { return _towers; }
    EnemyBaseController* FindNearestEnemyWithDelta(engine::Vector2, float) const override { return nullptr; }

private:
    Enemies _enemies;
    Towers _towers;
};

} // namespace

// Built on the first call and kept until the program ends.
const IUnitsRegistry& IUnitsRegistry::Empty()
{
    // Immutable: every list stays empty.
    static const EmptyUnitsRegistry empty;
    return empty;
}

} // namespace gridhold
