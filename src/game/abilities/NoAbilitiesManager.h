#pragma once

#include "engine/scene/Component.h"
#include "game/abilities/IAbilitiesManager.h"

namespace gridhold {

// The abilities of a level that offers none: no button, no cooldown, and every tap passes on to
// the boosters and the map. Levels use it until the abilities and their panel are built.
class NoAbilitiesManager final : public engine::Component, public IAbilitiesManager {
public:
    void Init(InputRouter&, CampaignGameContext&, Map*, UnitsPool&, UnitsManager&, IBoostersManager&, IGameplayHud&,
              bool) override
    {
    }
    bool ProcessClick(engine::Vector2) override { return false; }
    void Process() override {}
};

} // namespace gridhold
