/*
 * Passes show and hide requests on to the five markers, which do their own placing and animating.
 * The markers are initialised when the manager is created and hidden when it starts, so the
 * battlefield opens without them. The two attack arrows exclude each other: showing one hides the
 * other first.
 */
#include "game/input/SelectorManager.h"

#include "engine/scene/SceneObject.h"
#include "game/input/LockSelector.h"
#include "game/input/MapObjectSelector.h"
#include "game/input/SimpleSelector.h"
#include "game/input/TowerSelector.h"
#include "game/input/UnitSelector.h"

namespace gridhold {

void SelectorManager::InitOnCreate()
{
    _selectors.Tile->Init();
    _selectors.Tower->Init();
    _selectors.Lock->Init();
    _selectors.Object->Init();
    _selectors.Unit->Init();
}

// Must run after InitOnCreate: the arrows' Hide pauses a tween that their initialisation makes.
void SelectorManager::OnStart()
{
    HideTileSelector();
    HideTowerSelector();
    // Calls the marker's own Hide, whereas HideLockSelector switches its scene object off
    // directly.
    _selectors.Lock->Hide();
    HideObjectSelector();
    HideUnitSelector();
}

void SelectorManager::ShowTileSelector(engine::Vector2 point)
{
    _selectors.Tile->Show(point);
}

void SelectorManager::HideTileSelector()
{
    _selectors.Tile->Hide();
}

void SelectorManager::ShowTowerSelector(engine::Vector2 point, float range)
{
    _selectors.Tower->Show(point, range);
}

void SelectorManager::HideTowerSelector()
{
    _selectors.Tower->Hide();
}

void SelectorManager::ShowLockSelector(engine::Vector2 point)
{
    _selectors.Lock->Show(point);
}

void SelectorManager::HideLockSelector()
{
    // The marker goes at once, mid-fade or not.
    _selectors.Lock->CachedSceneObject().SetActive(false);
}

void SelectorManager::ShowObjectSelector(MapObject& mapObject)
{
    // Hiding an arrow that has no target does no harm, so there is no need to ask which one is up.
    _selectors.Unit->Hide();
    _selectors.Object->Show(mapObject);
}

void SelectorManager::HideObjectSelector()
{
    _selectors.Object->Hide();
}

void SelectorManager::ShowUnitSelector(EnemyBaseController& enemy)
{
    _selectors.Object->Hide();
    _selectors.Unit->Show(enemy);
}

void SelectorManager::HideUnitSelector()
{
    _selectors.Unit->Hide();
}

} // namespace gridhold
