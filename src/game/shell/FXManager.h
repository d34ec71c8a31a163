#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/shell/FXEmitter.h"
#include "game/shell/FXManagerConfig.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

// The level's visual effects: named particle emitters fired by name or id, floating money tags
// where an enemy or a map object paid out, and one-off effect objects from a pool. The level
// controller initialises it when the level starts, which makes it its level world's effects; parts
// of the level reach it there and fire nothing before that or after its scene ended.
class FXManager : public engine::Component {
public:
    explicit FXManager(FXManagerConfig config) : _config(std::move(config)) {}

    // Makes this manager its level world's effects and builds its emitters.
    void Init();

    void EmitCount(std::string_view systemName, engine::Vector3 position, int count);
    void EmitCount(std::string_view systemName, engine::Vector3 position, float rotation, int count);
    // `emitterId` is one that GetEmitterId gave.
    void EmitCount(int emitterId, engine::Vector3 position, int count);
    void EmitCount(int emitterId, engine::Vector3 position, float rotation, int count);

    // Logs an error and gives none for a name that is not registered.
    FXEmitter* GetEmitterByName(std::string_view systemName) const;
    // Logs an error and gives 0 for a name that is not registered.
    int GetEmitterId(std::string_view systemName) const;

    void ShowMoneyTag(engine::Vector3 position, int reward);
    void ShowBonusMoneyTag(engine::Vector3 position, int reward);
    // Spawns the effect object from the effects pool, which learns templates it has not seen.
    void SpawnEffectObject(const engine::Template& effectObject, engine::Vector3 position, float rotation);

protected:
    void OnDestroy() override;

private:
    FXEmitter* FindEmitter(std::string_view systemName) const;
    FXEmitter* EmitterAt(int emitterId);
    void PreloadTag(const engine::Template* tag, engine::ObjectPool* pool) const;
    static void ShowTag(const engine::Template* tag, engine::ObjectPool* pool, engine::Vector3 position, int reward);

    FXManagerConfig _config;
    std::map<std::string, FXEmitter*, std::less<>> _emittersDictionary;
    std::vector<FXEmitter> _emittersList;
};

} // namespace gridhold
