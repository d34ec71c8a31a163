/*
 * Runs an ability from button press to finished effect. A press spawns a selection object from the
 * units pool; a later ProcessClick offers it a tile, and on success the selection is cleared while
 * the object stays in the active list until it reports its end. The selected ability, button and
 * controller change together, so a non-null ability means the other two can be dereferenced. Init
 * has to come before any click, because the router, pool and booster pointers are used unchecked.
 */
#include "game/abilities/AbilitiesManager.h"

#include "content/abilities/Ability.h"
#include "content/levels/Side.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/abilities/AbilityTimer.h"
#include "game/abilities/IAbilitiesHud.h"
#include "game/abilities/IAbilityButton.h"
#include "game/abilities/IBoostersManager.h"
#include "game/input/InputRouter.h"
#include "game/map/Map.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/IUnitsPool.h"

#include <algorithm>

namespace gridhold {

AbilitiesManager::AbilitiesManager() = default;
AbilitiesManager::~AbilitiesManager() = default;

void AbilitiesManager::Init(InputRouter& inputRouter, CampaignGameContext& context, Map* map, IUnitsPool& unitsPool,
                            IUnitsRegistry&, IBoostersManager& boostersManager, IAbilitiesHud& hud, bool disableAbilities)
{
    _inputRouter = &inputRouter;
    _map = map;
    _unitsPool = &unitsPool;
    _boosterManager = &boostersManager;
    _disableAbilities = disableAbilities;
    const Side* side = context.GetSide();
    _abilities = side != nullptr ? side->SpecialUnits() : std::vector<const Ability*> {};
    for (const Ability* ability : _abilities) {
        // TimerOf matches timers to abilities by index, so both lists must keep the same order.
        // The unique_ptr keeps the reference given to the HUD valid when the vector grows.
        auto& timer = *_timers.emplace_back(std::make_unique<AbilityTimer>(*ability));
        IAbilityButton& button = hud.AddAbility(*ability, timer);
        _buttonSubscriptions += button.OnClickEvent.Subscribe(
            [this](IAbilityButton& pressed, const Ability& pressedAbility) { OnAbilityClicked(pressed, pressedAbility); });
        if (_disableAbilities) {
            button.Disable();
        }
    }
}

void AbilitiesManager::OnAbilityClicked(IAbilityButton& abilityButton, const Ability& ability)
{
    // A press the router refuses changes nothing, not even the booster panel.
    if (!_inputRouter->TryRoute(ability.SelectActionId())) {
        return;
    }
    _boosterManager->HideBoosterPanel();
    if (abilityButton.IsReady()) {
        // Read before DropSelection clears the button. Pressing selected A again only deselects
        // it, while pressing B drops A and selects B.
        const bool wasSelected = _selectedAbilityButton == &abilityButton;
        DropSelection();
        if (!wasSelected) {
            Select(abilityButton, ability);
        }
        engine::Log::Info("Select Ability {0}", ability.Id());
    } else if (_selectedAbility != nullptr && _selectedAbility != &ability) {
        // A press on a cooling-down button cancels another selection but never selects.
        DropSelection();
    }
}

void AbilitiesManager::Select(IAbilityButton& abilityButton, const Ability& ability)
{
    // Spawning comes first, so a failed spawn leaves nothing selected and the button unmarked.
    if (!SpawnSelectionObject(ability)) {
        return;
    }
    _selectedAbility = &ability;
    _selectedAbilityButton = &abilityButton;
    abilityButton.SetSelected(true);
}

void AbilitiesManager::DropSelection()
{
    if (_selectedAbility == nullptr) {
        return;
    }
    DespawnSelectionObject();
    _selectedAbilityButton->SetSelected(false);
    _selectedAbility = nullptr;
    _selectedAbilityButton = nullptr;
}

// Only the selection is dropped; cooldowns and running effects carry on.
void AbilitiesManager::Reset()
{
    DropSelection();
}

bool AbilitiesManager::SpawnSelectionObject(const Ability& ability)
{
    AbilityBaseController* controller = _unitsPool->SpawnAbility(ability.Template());
    if (controller == nullptr) {
        return false;
    }
    _selectedAbilityController = controller;
    // The map must be set before AfterInit, which lights the road through it.
    controller->Init(_map);
    controller->AfterInit();
    _controllerListeners.Listen(
        *controller, [this](AbilityBaseController& applied) { SelectedAbilityApplied(applied); },
        [this](AbilityBaseController& finished) { SelectedAbilityFinished(finished); });
    return true;
}

void AbilitiesManager::DespawnSelectionObject()
{
    AbilityBaseController& controller = *_selectedAbilityController;
    _selectedAbilityController = nullptr;
    _unitsPool->DespawnAbility(controller);
    controller.AfterDespawn();
    _controllerListeners.Forget(controller);
}

// True means an ability was selected and the click was used up, even when no tile was hit or the
// tile was refused. In those cases the selection stays, so the player can try another tile.
bool AbilitiesManager::ProcessClick(engine::Vector2 position)
{
    if (_selectedAbility == nullptr) {
        return false;
    }
    TileController* tile = _map != nullptr ? _map->GetTile(position) : nullptr;
    if (tile == nullptr || !_inputRouter->TryRoute(_selectedAbility->GetApplyActionId(tile->TileId()))
        || !_selectedAbilityController->ApplyAbilityToTile(*tile)) {
        return true;
    }
    // Refers to the ability itself rather than the member, so it can still be passed to
    // AbilityUsed after the selection is cleared.
    const Ability& used = *_selectedAbility;
    if (AbilityTimer* timer = TimerOf(used)) {
        timer->Reset(0.0f);
    }
    // The object keeps running its effect; only the selection ends.
    _selectedAbilityButton->SetSelected(false);
    _selectedAbility = nullptr;
    _selectedAbilityButton = nullptr;
    _selectedAbilityController = nullptr;
    AbilityUsed.Raise(used, *tile);
    return true;
}

void AbilitiesManager::Process()
{
    if (_disableAbilities) {
        return;
    }
    const float deltaTime = GetTime().FixedDeltaTime();
    for (const auto& timer : _timers) {
        timer->Tick(deltaTime);
    }
}

void AbilitiesManager::SelectedAbilityApplied(AbilityBaseController& controller)
{
    _activeAbilities.push_back(&controller);
    _controllerListeners.StopHearingApplied(controller);
}

// AfterDespawn is not called on this path, so an applied effect has to turn the road light off
// itself, as the air strike does when it accepts a tile.
void AbilitiesManager::SelectedAbilityFinished(AbilityBaseController& controller)
{
    std::erase(_activeAbilities, &controller);
    _unitsPool->DespawnAbility(controller);
    _controllerListeners.Forget(controller);
}

AbilityTimer* AbilitiesManager::TimerOf(const Ability& ability) const
{
    const auto found = std::find(_abilities.begin(), _abilities.end(), &ability);
    return found != _abilities.end() ? _timers[static_cast<std::size_t>(found - _abilities.begin())].get() : nullptr;
}

} // namespace gridhold
