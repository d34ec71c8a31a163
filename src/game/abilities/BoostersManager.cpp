/*
 * Turns button clicks and map taps into the life of a booster object. A button spawns the object
 * as the selection, an accepted tap releases it from the selection and spends one from the stock,
 * and its finish event returns it to the pool. The selected booster, its button and its object
 * belong together, and a null booster means that nothing is selected.
 */
#include "game/abilities/BoostersManager.h"

#include "content/abilities/Booster.h"
#include "content/levels/Side.h"
#include "engine/core/Log.h"
#include "game/abilities/IAbilitiesHud.h"
#include "game/abilities/IAbilitiesManager.h"
#include "game/abilities/IBoosterButton.h"
#include "game/abilities/IBoostersPanel.h"
#include "game/app/AppServices.h"
#include "game/input/InputRouter.h"
#include "game/map/Map.h"
#include "game/progress/CampaignProgress.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/IUnitsPool.h"
#include "game/world/LevelWorld.h"

namespace gridhold {

BoostersManager::BoostersManager() = default;
BoostersManager::~BoostersManager() = default;

void BoostersManager::Init(InputRouter& inputRouter, CampaignGameContext& context, Map* map, IUnitsPool& unitsPool,
                           IUnitsRegistry&, IAbilitiesManager& abilitiesManager, IAbilitiesHud& hud)
{
    _inputRouter = &inputRouter;
    _map = map;
    _unitsPool = &unitsPool;
    _abilitiesManager = &abilitiesManager;
    const Side* side = context.GetSide();
    _boosters = side != nullptr ? side->Boosters() : std::vector<const Booster*> {};
    LevelWorld* world = LevelWorld::Of(*this);
    // Null without a level world; the buttons then start at a count of 0 and using a booster books
    // nothing.
    _campaignProgress = world != nullptr ? world->App().GetCampaignProgress(world->Context()) : nullptr;
    _boostersPanel = &hud.GetBoostersPanel();
    _buttonSubscriptions += _boostersPanel->OnPanelButtonClicked.Subscribe([this] { OnBoosterPanelButtonClicked(); });
    for (const Booster* booster : _boosters) {
        const int count = _campaignProgress != nullptr ? _campaignProgress->GetBoosterCount(*booster) : 0;
        IBoosterButton& button = hud.AddBooster(*booster, count);
        button.SetSelected(false);
        _buttonSubscriptions += button.OnClickEvent.Subscribe(
            [this](IBoosterButton& pressed, const Booster& pressedBooster) { OnBoosterClicked(pressed, pressedBooster); });
    }
    if (context.GetCampaignMode() == CampaignMode::Hardcore) {
        _boostersPanel->HidePanelButton();
    }
    _boostersPanel->Hide();
}

void BoostersManager::OnBoosterPanelButtonClicked()
{
    if (!_inputRouter->TryRoute(PanelShowActionId)) {
        return;
    }
    // The switch below is about to close an active panel, so its selection has to go first.
    if (_boostersPanel->IsActive()) {
        DropSelection();
    }
    _boostersPanel->SwitchState();
    _abilitiesManager->Reset();
}

void BoostersManager::OnBoosterClicked(IBoosterButton& boosterButton, const Booster& booster)
{
    if (!_inputRouter->TryRoute(booster.SelectActionId())) {
        return;
    }
    // Read before DropSelection clears the pointer. A click on the button already selected thus
    // only deselects it, and no new object is spawned.
    const bool wasSelected = _selectedBoosterButton == &boosterButton;
    DropSelection();
    // If the pool has nothing to give, the previous selection is still gone and no button is lit.
    if (!wasSelected && SpawnSelectionObject(booster)) {
        _selectedBooster = &booster;
        _selectedBoosterButton = &boosterButton;
        boosterButton.SetSelected(true);
    }
    _abilitiesManager->Reset();
    engine::Log::Info("Select Booster {0}", booster.Id());
}

void BoostersManager::HideBoosterPanel()
{
    // The panel pointer is null until Init has run, so an earlier call does nothing.
    if (_boostersPanel != nullptr && _boostersPanel->IsActive()) {
        DropSelection();
        _boostersPanel->Hide();
    }
}

void BoostersManager::Reset()
{
    DropSelection();
    if (_boostersPanel != nullptr) {
        _boostersPanel->Hide();
    }
}

void BoostersManager::DropSelection()
{
    // Guards the steps below, which use the selected object and button without a null check.
    if (_selectedBooster == nullptr) {
        return;
    }
    DespawnSelectionObject();
    _selectedBoosterButton->SetSelected(false);
    _selectedBooster = nullptr;
    _selectedBoosterButton = nullptr;
}

bool BoostersManager::SpawnSelectionObject(const Booster& booster)
{
    BoosterBaseController* controller = _unitsPool->SpawnBooster(booster.Template());
    if (controller == nullptr) {
        return false;
    }
    _selectedBoosterController = controller;
    controller->Init(_map, *this);
    controller->AfterInit();
    // Listening starts after Init and AfterInit, so events raised inside those two calls do not
    // reach the manager.
    _controllerListeners.Listen(
        *controller, [this](BoosterBaseController& applied) { SelectedBoosterApplied(applied); },
        [this](BoosterBaseController& finished) { SelectedBoosterFinished(finished); });
    return true;
}

void BoostersManager::DespawnSelectionObject()
{
    BoosterBaseController& controller = *_selectedBoosterController;
    _selectedBoosterController = nullptr;
    _unitsPool->DespawnBooster(controller);
    // The object is used after it went back to the pool, so despawning must leave it alive.
    controller.AfterDespawn();
    _controllerListeners.Forget(controller);
}

bool BoostersManager::ProcessClick(engine::Vector2 position)
{
    if (_selectedBooster == nullptr) {
        return false;
    }
    TileController* tile = _map != nullptr ? _map->GetTile(position) : nullptr;
    // A selected booster uses up the tap even when there is no tile or the tap is refused, and it
    // stays selected for another try. ApplyBoosterToTile comes last because it starts the effect,
    // which must not happen before the router has agreed.
    if (tile == nullptr || !_inputRouter->TryRoute(_selectedBooster->GetApplyActionId(tile->TileId()))
        || !_selectedBoosterController->ApplyBoosterToTile(*tile)) {
        return true;
    }
    // Taken before the pointers are cleared, as the stock and the event still need the booster.
    const Booster& used = *_selectedBooster;
    _selectedBoosterButton->SetSelected(false);
    _selectedBoosterButton->BoosterWasUsed();
    _selectedBooster = nullptr;
    _selectedBoosterButton = nullptr;
    // Only the pointer is dropped here; despawning is left to the finish event.
    _selectedBoosterController = nullptr;
    // Booked in memory; the record reaches the file with the next save.
    if (_campaignProgress != nullptr) {
        _campaignProgress->SpendBooster(used, 1);
    }
    BoosterUsed.Raise(used, *tile);
    return true;
}

void BoostersManager::SelectedBoosterApplied(BoosterBaseController& controller)
{
    _activeBoosters.push_back(&controller);
    // Keeps a repeated applied event from listing the object twice; the finish subscription stays.
    _controllerListeners.StopHearingApplied(controller);
}

void BoostersManager::SelectedBoosterFinished(BoosterBaseController& controller)
{
    // Does nothing for an object that finishes without having been applied.
    std::erase(_activeBoosters, &controller);
    _unitsPool->DespawnBooster(controller);
    _controllerListeners.Forget(controller);
}

} // namespace gridhold
