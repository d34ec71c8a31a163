#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

namespace gridhold {

class CampaignGameContext;
class IAbilitiesManager;
class IAbilitiesHud;
class InputRouter;
class Map;
class IUnitsRegistry;
class IUnitsPool;

// The level's boosters (bomb, EMP, lives, money) as the level controller uses them: set up once,
// offered every tap the abilities did not take, and their panel closed by taps on the map.
class IBoostersManager {
public:
    // Lives and money the lives and money boosters give; the level controller books them.
    engine::Event<int> LifesBoosterApplied;
    engine::Event<int> MoneyBoosterApplied;

    // The map is null on a level without one.
    virtual void Init(InputRouter& inputRouter, CampaignGameContext& context, Map* map, IUnitsPool& unitsPool,
                      IUnitsRegistry& unitsManager, IAbilitiesManager& abilitiesManager, IAbilitiesHud& hud) = 0;
    // True when the tap went to a selected booster (the tap is used up).
    virtual bool ProcessClick(engine::Vector2 position) = 0;
    // Closes the booster panel, dropping any selection.
    virtual void HideBoosterPanel() = 0;
    // Puts the boosters back at rest: no selection, the panel closed.
    virtual void Reset() = 0;

protected:
    ~IBoostersManager() = default;
};

} // namespace gridhold
