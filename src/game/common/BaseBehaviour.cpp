/*
 * Fills the cached pointers before calling InitOnCreate, so subclasses can use them there; without
 * a level world the lookups give null or the empty registry.
 */
#include "game/common/BaseBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "game/shell/SoundManager.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"

#include <utility>

namespace gridhold {
namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies after the caller has
// returned.
engine::Routine InvokeAfter(float delay, std::function<void()> action)
{
    co_await engine::WaitSeconds(delay);
    if (action) {
        action();
    }
}

} // namespace

void BaseBehaviour::DoWithDelay(float delay, std::function<void()> action)
{
    StartRoutine(InvokeAfter(delay, std::move(action)));
}

FXManager* BaseBehaviour::Effects() const
{
    return _world != nullptr ? _world->Effects() : nullptr;
}

const IUnitsRegistry& BaseBehaviour::Units() const
{
    return _world != nullptr ? _world->Units() : IUnitsRegistry::Empty();
}

void BaseBehaviour::OnCreate()
{
    _cachedSceneObject = &GetSceneObject();
    _cachedNode = &_cachedSceneObject->GetNode();
    _soundManager = &SoundManager::Instance(GetEngine());
    _world = LevelWorld::Of(*this);
    InitOnCreate();
}

} // namespace gridhold
