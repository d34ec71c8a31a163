#pragma once

#include "engine/scene/Component.h"
#include "game/abilities/IBoostersManager.h"

namespace gridhold {

// The boosters of a level that offers none: no panel, and every tap passes on to the map.
// Levels use it until the boosters and their panel are built.
class NoBoostersManager final : public engine::Component, public IBoostersManager {
public:
    void Init(InputRouter&, CampaignGameContext&, Map*, UnitsPool&, UnitsManager&, IAbilitiesManager&,
              IGameplayHud&) override
    {
    }
    bool ProcessClick(engine::Vector2) override { return false; }
    void HideBoosterPanel() override {}
};

} // namespace gridhold
