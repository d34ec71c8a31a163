#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/IGameplayControls.h"

namespace gridhold {
class SelectorManager;
}

namespace gridhold::frontend {

// The battlefield controls of the window: the inner controls keep and draw the open cloud, and
// the map shows the markers that go with it (the frame on the cell to build on, the selected
// tower's range, the lock, and the attack arrows).
class MarkedControls final : public engine::Component, public IGameplayControls {
public:
    MarkedControls(IGameplayControls& inner, SelectorManager& selectors);

    void Init(const std::vector<const Unit*>& defenseUnits, ILevelStatus& level, InputRouter& inputRouter,
              CampaignGameContext& context) override;
    bool ShowPlaceTowerCloud(TileController& tile) override;
    bool ShowTowerDetailsMenu(TileController& tile, TowerBaseController& tower) override;
    void HideAll() override;
    void ShowLockSelector(engine::Vector2 position) override;
    void ShowObjectSelector(MapObject& mapObject) override;
    void HideObjectSelector() override;
    void ShowUnitSelector(EnemyBaseController& enemy) override;
    void HideUnitSelector() override;

private:
    IGameplayControls* _inner;
    SelectorManager* _selectors;
    engine::SubscriptionSet _forwarded;
};

} // namespace gridhold::frontend
