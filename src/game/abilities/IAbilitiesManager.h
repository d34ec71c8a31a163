#pragma once

#include "engine/core/Vector.h"

namespace gridhold {

class CampaignGameContext;
class IBoostersManager;
class IAbilitiesHud;
class InputRouter;
class Map;
class IUnitsRegistry;
class IUnitsPool;

// The level's abilities (air strike, bomb, EMP, teleport) as the level controller drives them:
// set up once, offered every tap on the battlefield first, and their cooldowns advanced every
// fixed step.
class IAbilitiesManager {
public:
    // disableAbilities switches every ability off for the level (an Iron rule). The map is null
    // on a level without one.
    virtual void Init(InputRouter& inputRouter, CampaignGameContext& context, Map* map, IUnitsPool& unitsPool,
                      IUnitsRegistry& unitsManager, IBoostersManager& boostersManager, IAbilitiesHud& hud,
                      bool disableAbilities) = 0;
    // True when the tap went to a selected ability (the tap is used up).
    virtual bool ProcessClick(engine::Vector2 position) = 0;
    virtual void Process() = 0;
    // Drops the selected ability, if any (a booster is being chosen instead).
    virtual void Reset() = 0;

protected:
    ~IAbilitiesManager() = default;
};

} // namespace gridhold
