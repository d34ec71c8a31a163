#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/abilities/AbilityBaseController.h"
#include "game/abilities/ControllerListeners.h"
#include "game/abilities/IAbilitiesManager.h"

#include <memory>
#include <vector>

namespace gridhold {

class Ability;
class AbilityTimer;
class IAbilityButton;
class TileController;

// The level's abilities: a cooldown timer and a button for each ability of the player's side.
// A ready button selects its ability (its object is spawned and the road lights up), the next
// tap on an accepted tile starts the effect and restarts the cooldown, and the running effects
// are kept until they report their end. Selecting an ability closes the booster panel.
class AbilitiesManager final : public engine::Component, public IAbilitiesManager {
public:
    AbilitiesManager();
    ~AbilitiesManager() override;

    // An ability was applied to the tile (its cooldown restarted).
    engine::Event<const Ability&, const TileController&> AbilityUsed;

    void Init(InputRouter& inputRouter, CampaignGameContext& context, Map* map, IUnitsPool& unitsPool,
              IUnitsRegistry& unitsManager, IBoostersManager& boostersManager, IAbilitiesHud& hud,
              bool disableAbilities) override;
    bool ProcessClick(engine::Vector2 position) override;
    void Process() override;
    void Reset() override;

    const Ability* SelectedAbility() const { return _selectedAbility; }
    // The object spawned for the selected ability, or null.
    AbilityBaseController* SelectedAbilityController() const { return _selectedAbilityController; }
    // In the side's ability order.
    const std::vector<std::unique_ptr<AbilityTimer>>& Timers() const { return _timers; }
    const std::vector<AbilityBaseController*>& ActiveAbilities() const { return _activeAbilities; }

private:
    void OnAbilityClicked(IAbilityButton& abilityButton, const Ability& ability);
    void Select(IAbilityButton& abilityButton, const Ability& ability);
    void DropSelection();
    // False when the pool had no object to give.
    bool SpawnSelectionObject(const Ability& ability);
    void DespawnSelectionObject();

    void SelectedAbilityApplied(AbilityBaseController& controller);
    void SelectedAbilityFinished(AbilityBaseController& controller);
    AbilityTimer* TimerOf(const Ability& ability) const;

    const Ability* _selectedAbility = nullptr;
    IAbilityButton* _selectedAbilityButton = nullptr;
    AbilityBaseController* _selectedAbilityController = nullptr;
    std::vector<std::unique_ptr<AbilityTimer>> _timers;
    std::vector<const Ability*> _abilities;
    std::vector<AbilityBaseController*> _activeAbilities;
    ControllerListeners<AbilityBaseController> _controllerListeners;
    bool _disableAbilities = true;
    Map* _map = nullptr;
    IUnitsPool* _unitsPool = nullptr;
    IBoostersManager* _boosterManager = nullptr;
    InputRouter* _inputRouter = nullptr;
    engine::SubscriptionSet _buttonSubscriptions;
};

} // namespace gridhold
