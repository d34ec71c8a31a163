/*
 * Builds the level's particle emitters from its configuration and fires them, and spawns money
 * tags and effect objects from pools. Init must run first: it registers the manager with the level
 * world, fills the emitter list and its name dictionary, and prepares the tag pools. Emitting by
 * name goes through the dictionary and by id straight into the list, and both end in the same
 * emitters. An unknown name or id makes EmitCount do nothing, while the two Get methods log an
 * error.
 */
#include "game/shell/FXManager.h"

#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/MoneyTagController.h"
#include "game/world/LevelWorld.h"

namespace gridhold {

void FXManager::Init()
{
    if (LevelWorld* world = LevelWorld::Of(*this)) {
        world->Register(*this);
    }
    // Cleared first, so a second Init rebuilds the emitters instead of adding to them. The
    // dictionary goes before the list it points into.
    _emittersDictionary.clear();
    _emittersList.clear();
    // Reserved up front: the dictionary points into the list.
    _emittersList.reserve(_config.ParticleSystems.size());
    for (const FXContainer& container : _config.ParticleSystems) {
        if (container.System == nullptr) {
            engine::Log::Error("Effect {0} has no particle system in FX manager!", container.FxName);
            continue;
        }
        if (_emittersDictionary.contains(container.FxName)) {
            // The first one keeps the name, as GetEmitterId finds it first.
            engine::Log::Error("Duplicate emitter name {0} in FX manager!", container.FxName);
        }
        FXEmitter& emitter = _emittersList.emplace_back(container.FxName, *container.System);
        // emplace leaves an existing entry alone, so a duplicate name still leads to the first
        // emitter, although the second one also takes a place in the list.
        _emittersDictionary.emplace(container.FxName, &emitter);
    }
    PreloadTag(_config.MoneyTag, _config.MoneyTagPool);
    PreloadTag(_config.BonusMoneyTag, _config.BonusMoneyTagPool);
}

void FXManager::PreloadTag(const engine::Template* tag, engine::ObjectPool* pool) const
{
    // A template the pool already holds is not added again, which also covers a repeated Init.
    if (tag != nullptr && pool != nullptr && !pool->HasTemplate(*tag)) {
        pool->AddTemplate(*tag, _config.MoneyTagPreload);
    }
}

void FXManager::OnDestroy()
{
    // Takes the manager out of the level world, so that no part of the level finds it there once
    // it is destroyed.
    if (LevelWorld* world = LevelWorld::Of(*this)) {
        world->Unregister(*this);
    }
}

FXEmitter* FXManager::FindEmitter(std::string_view systemName) const
{
    // The map's transparent comparison looks up a string_view without building a string.
    const auto found = _emittersDictionary.find(systemName);
    return found == _emittersDictionary.end() ? nullptr : found->second;
}

FXEmitter* FXManager::EmitterAt(int emitterId)
{
    // Checked while still signed, so that a negative id is not converted into a huge index.
    if (emitterId < 0 || emitterId >= static_cast<int>(_emittersList.size())) {
        return nullptr;
    }
    return &_emittersList[static_cast<std::size_t>(emitterId)];
}

void FXManager::EmitCount(std::string_view systemName, engine::Vector3 position, int count)
{
    if (FXEmitter* emitter = FindEmitter(systemName)) {
        emitter->Emit(position, count);
    }
}

void FXManager::EmitCount(std::string_view systemName, engine::Vector3 position, float rotation, int count)
{
    if (FXEmitter* emitter = FindEmitter(systemName)) {
        emitter->Emit(position, rotation, count);
    }
}

void FXManager::EmitCount(int emitterId, engine::Vector3 position, int count)
{
    if (FXEmitter* emitter = EmitterAt(emitterId)) {
        emitter->Emit(position, count);
    }
}

void FXManager::EmitCount(int emitterId, engine::Vector3 position, float rotation, int count)
{
    if (FXEmitter* emitter = EmitterAt(emitterId)) {
        emitter->Emit(position, rotation, count);
    }
}

FXEmitter* FXManager::GetEmitterByName(std::string_view systemName) const
{
    FXEmitter* emitter = FindEmitter(systemName);
    if (emitter == nullptr) {
        engine::Log::Error("No emitter with name {0} in FX manager!", systemName);
    }
    return emitter;
}

int FXManager::GetEmitterId(std::string_view systemName) const
{
    // An id is the emitter's place in the list, hence the walk over the list rather than a
    // dictionary lookup. A caller that fires often can ask once, keep the id and spare the name
    // lookup.
    for (std::size_t id = 0; id < _emittersList.size(); ++id) {
        if (_emittersList[id].Name() == systemName) {
            return static_cast<int>(id);
        }
    }
    engine::Log::Error("No emitter with name {0} in FX manager!", systemName);
    return 0;
}

void FXManager::ShowMoneyTag(engine::Vector3 position, int reward)
{
    ShowTag(_config.MoneyTag, _config.MoneyTagPool, position, reward);
}

void FXManager::ShowBonusMoneyTag(engine::Vector3 position, int reward)
{
    ShowTag(_config.BonusMoneyTag, _config.BonusMoneyTagPool, position, reward);
}

void FXManager::ShowTag(const engine::Template* tag, engine::ObjectPool* pool, engine::Vector3 position, int reward)
{
    if (tag == nullptr || pool == nullptr) {
        return;
    }
    // Spawn may give no node, and a template may lack the controller; in either case no reward is
    // shown.
    if (engine::Node* spawned = pool->Spawn(*tag, position)) {
        if (auto* controller = spawned->GetSceneObject().GetComponent<MoneyTagController>()) {
            controller->Show(reward);
        }
    }
}

void FXManager::SpawnEffectObject(const engine::Template& effectObject, engine::Vector3 position, float rotation)
{
    engine::ObjectPool* pool = _config.ExplosionsPool;
    if (pool == nullptr) {
        return;
    }
    // Effect objects are not known in advance, so a template joins the pool at its first use, with
    // a preload of 0, unlike the money tags that Init prepares.
    if (!pool->HasTemplate(effectObject)) {
        pool->AddTemplate(effectObject, 0);
    }
    pool->Spawn(effectObject, position, rotation);
}

} // namespace gridhold
