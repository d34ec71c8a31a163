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
// controller initialises it when the level starts; the static operations act on that manager and
// do nothing before it or after its scene ended.
class FXManager : public engine::Component {
public:
    explicit FXManager(FXManagerConfig config) : _config(std::move(config)) {}

    // Makes this manager the level's and builds its emitters.
    void Init();

    static void EmitCount(std::string_view systemName, engine::Vector3 position, int count);
    static void EmitCount(std::string_view systemName, engine::Vector3 position, float rotation, int count);
    // `emitterId` is one that GetEmitterId gave.
    static void EmitCount(int emitterId, engine::Vector3 position, int count);
    static void EmitCount(int emitterId, engine::Vector3 position, float rotation, int count);

    // Logs an error and gives none for a name that is not registered.
    static FXEmitter* GetEmitterByName(std::string_view systemName);
    // Logs an error and gives 0 for a name that is not registered.
    static int GetEmitterId(std::string_view systemName);

    static void ShowMoneyTag(engine::Vector3 position, int reward);
    static void ShowBonusMoneyTag(engine::Vector3 position, int reward);
    // Spawns the effect object from the effects pool, which learns templates it has not seen.
    static void SpawnEffectObject(const engine::Template& effectObject, engine::Vector3 position, float rotation);

protected:
    void OnDestroy() override;

private:
    FXEmitter* FindEmitter(std::string_view systemName) const;
    FXEmitter* EmitterAt(int emitterId);
    void PreloadTag(const engine::Template* tag, engine::ObjectPool* pool) const;
    static void ShowTag(const engine::Template* tag, engine::ObjectPool* pool, engine::Vector3 position, int reward);

    static FXManager* _instance;

    FXManagerConfig _config;
    std::map<std::string, FXEmitter*, std::less<>> _emittersDictionary;
    std::vector<FXEmitter> _emittersList;
};

} // namespace gridhold
