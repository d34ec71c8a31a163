/*
 * Looks up the level's units pool once on creation and gives pooled objects their switches and
 * delayed calls.
 */
#include "game/common/GameplayObject.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/world/LevelWorld.h"

#include <utility>

namespace gridhold {

void GameplayObject::InitOnCreate()
{
    _unitsPool = World() != nullptr ? World()->Pool() : nullptr;
    // Creation goes on after the error with _unitsPool null, so code using the pool has to allow
    // for that.
    if (_unitsPool == nullptr) {
        engine::Log::Error("There is no units pool in the scene!");
    }
}

void GameplayObject::Activate()
{
    CachedSceneObject().SetActive(true);
}

void GameplayObject::Deactivate()
{
    CachedSceneObject().SetActive(false);
}

void GameplayObject::InvokeWithDelay(std::function<void()> action, float delay)
{
    DoWithDelay(delay, std::move(action));
}

} // namespace gridhold
