/*
 * Finds a level's world through its engine and keeps raw pointers to the services registered
 * there. It does not own them, so each must unregister before it is destroyed.
 */
#include "game/world/LevelWorld.h"

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "game/world/IUnitsRegistry.h"

#include <utility>

namespace gridhold {
namespace {

// Compares addresses: if B registered after A, A leaving keeps B in place.
template <typename T>
void Leave(T*& registered, const T& leaving)
{
    if (registered == &leaving) {
        registered = nullptr;
    }
}

} // namespace

LevelWorld::LevelWorld(AppServices& app, std::shared_ptr<CampaignGameContext> context)
    : _app(&app), _context(std::move(context))
{
}

LevelWorld* LevelWorld::Of(const engine::Engine& engine)
{
    // The cast also gives null for a world of another type.
    return dynamic_cast<LevelWorld*>(engine.GetWorld());
}

LevelWorld* LevelWorld::Of(const engine::Component& component)
{
    return Of(component.GetEngine());
}

const IUnitsRegistry& LevelWorld::Units() const
{
    // Unlike the other services, a missing registry is replaced by the empty one, so callers get a
    // usable reference.
    return _units != nullptr ? *_units : IUnitsRegistry::Empty();
}

void LevelWorld::Unregister(const IUnitsRegistry& units)
{
    Leave(_units, units);
}

void LevelWorld::Unregister(const IUnitsPool& pool)
{
    Leave(_pool, pool);
}

void LevelWorld::Unregister(const FXManager& effects)
{
    Leave(_effects, effects);
}

void LevelWorld::Unregister(const GameplayCamera& camera)
{
    Leave(_camera, camera);
}

} // namespace gridhold
