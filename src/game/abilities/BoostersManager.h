#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/abilities/BoosterBaseController.h"
#include "game/abilities/ControllerListeners.h"
#include "game/abilities/IBoostersManager.h"

#include <vector>

namespace gridhold {

class Booster;
class CampaignProgress;
class IBoosterButton;
class IBoostersPanel;
class TileController;

// The level's boosters: a panel with a button for each booster of the player's side, showing
// the campaign's stock. A button selects its booster (its object is spawned), the next tap on
// an accepted tile uses one from the stock, and the running effects are kept until they report
// their end. Booster and ability selections exclude each other. The Hardcore campaign mode has
// no boosters: its panel button is hidden.
class BoostersManager final : public engine::Component, public IBoostersManager {
public:
    static constexpr const char* PanelShowActionId = "booster_panel_show";

    BoostersManager();
    ~BoostersManager() override;

    // A booster was applied to the tile and one was spent from the stock.
    engine::Event<const Booster&, const TileController&> BoosterUsed;

    void Init(InputRouter& inputRouter, CampaignGameContext& context, Map* map, IUnitsPool& unitsPool,
              IUnitsRegistry& unitsManager, IAbilitiesManager& abilitiesManager, IAbilitiesHud& hud) override;
    bool ProcessClick(engine::Vector2 position) override;
    void HideBoosterPanel() override;
    void Reset() override;

    // The lives and money boosters pay through these.
    void AddLifes(int value) { LifesBoosterApplied.Raise(value); }
    void AddMoney(int value) { MoneyBoosterApplied.Raise(value); }

    const Booster* SelectedBooster() const { return _selectedBooster; }
    BoosterBaseController* SelectedBoosterController() const { return _selectedBoosterController; }
    const std::vector<BoosterBaseController*>& ActiveBoosters() const { return _activeBoosters; }

private:
    void OnBoosterPanelButtonClicked();
    void OnBoosterClicked(IBoosterButton& boosterButton, const Booster& booster);
    void DropSelection();
    // False when the pool had no object to give.
    bool SpawnSelectionObject(const Booster& booster);
    void DespawnSelectionObject();
    void SelectedBoosterApplied(BoosterBaseController& controller);
    void SelectedBoosterFinished(BoosterBaseController& controller);

    const Booster* _selectedBooster = nullptr;
    IBoosterButton* _selectedBoosterButton = nullptr;
    BoosterBaseController* _selectedBoosterController = nullptr;
    IBoostersPanel* _boostersPanel = nullptr;
    Map* _map = nullptr;
    IUnitsPool* _unitsPool = nullptr;
    IAbilitiesManager* _abilitiesManager = nullptr;
    InputRouter* _inputRouter = nullptr;
    CampaignProgress* _campaignProgress = nullptr;
    std::vector<const Booster*> _boosters;
    std::vector<BoosterBaseController*> _activeBoosters;
    ControllerListeners<BoosterBaseController> _controllerListeners;
    engine::SubscriptionSet _buttonSubscriptions;
};

} // namespace gridhold
