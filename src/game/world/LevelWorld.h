#pragma once

#include "engine/scene/World.h"
#include "game/world/MapMetrics.h"

#include <memory>

namespace gridhold::engine {
class Component;
class Engine;
}

namespace gridhold {

class AppServices;
class CampaignGameContext;
class FXManager;
class GameplayCamera;
class IUnitsPool;
class IUnitsRegistry;

// What one running level shares: the player's choice it plays, the unit registry and the spawn
// pools, the map's metrics, the effects, the battlefield camera, and the application's services.
// Whoever runs a level creates one, sets it on the level's engine before the level's scenes are
// built, and keeps it until they are gone; components reach it through their engine. Two levels
// in two engines never share anything but the application's immutable content.
class LevelWorld final : public engine::World {
public:
    LevelWorld(AppServices& app, std::shared_ptr<CampaignGameContext> context);

    // The level world of the engine, or null when the engine runs no level.
    static LevelWorld* Of(const engine::Engine& engine);
    static LevelWorld* Of(const engine::Component& component);

    AppServices& App() const { return *_app; }
    CampaignGameContext& Context() const { return *_context; }
    const std::shared_ptr<CampaignGameContext>& SharedContext() const { return _context; }

    MapMetrics& Map() { return _map; }
    const MapMetrics& Map() const { return _map; }

    // The level's services register themselves as they are created and leave as they are
    // destroyed; each is null before and after.
    // With no units manager, a registry with nothing in play.
    const IUnitsRegistry& Units() const;
    IUnitsPool* Pool() const { return _pool; }
    FXManager* Effects() const { return _effects; }
    GameplayCamera* Camera() const { return _camera; }
    void Register(IUnitsRegistry& units) { _units = &units; }
    void Register(IUnitsPool& pool) { _pool = &pool; }
    void Register(FXManager& effects) { _effects = &effects; }
    void Register(GameplayCamera& camera) { _camera = &camera; }
    // Each leaves only if it is the registered one, so a duplicate going away changes nothing.
    void Unregister(const IUnitsRegistry& units);
    void Unregister(const IUnitsPool& pool);
    void Unregister(const FXManager& effects);
    void Unregister(const GameplayCamera& camera);

private:
    AppServices* _app;
    std::shared_ptr<CampaignGameContext> _context;
    MapMetrics _map;
    IUnitsRegistry* _units = nullptr;
    IUnitsPool* _pool = nullptr;
    FXManager* _effects = nullptr;
    GameplayCamera* _camera = nullptr;
};

} // namespace gridhold
