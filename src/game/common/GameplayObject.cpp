#include "game/common/GameplayObject.h"

#include "engine/scene/SceneObject.h"
#include "game/level/UnitsPool.h"

#include <utility>

namespace gridhold {

void GameplayObject::InitOnCreate()
{
    _unitsPool = UnitsPool::Instance();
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
