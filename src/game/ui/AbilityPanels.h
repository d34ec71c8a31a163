#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/abilities/IAbilitiesHud.h"

#include <vector>

namespace gridhold::engine {
class Localization;
class RectTransform;
class UiButton;
class UiImage;
} // namespace gridhold::engine

namespace gridhold {

class DrawnAbilityButton;
class DrawnBoosterButton;
class HeadlessHud;

// The ability buttons (a row at the lower left) and the fold-out booster panel with its toggle
// (at the lower right), drawn with the interface toolkit inside the safe area. The buttons the
// managers get and drive are the headless HUD's, which keep the rules and the order of events;
// these draw their state and turn taps into their presses, so a bot pressing the headless
// buttons and a player tapping the drawn ones take the same path.
class AbilityPanels final : public engine::Component, public IAbilitiesHud {
public:
    // Reference units (1920 x 1080) of the booster panel's toggle: 88 px at 1280 x 720.
    static constexpr float ToggleSize = 132.0f;

    AbilityPanels(const engine::Localization& texts, HeadlessHud& choices);

    IAbilityButton& AddAbility(const Ability& ability, AbilityTimer& abilityTimer) override;
    IBoosterButton& AddBooster(const Booster& booster, int count) override;
    IBoostersPanel& GetBoostersPanel() override;

    // In the order the managers added them.
    const std::vector<DrawnAbilityButton*>& AbilityButtons() const { return _abilityButtons; }
    const std::vector<DrawnBoosterButton*>& BoosterButtons() const { return _boosterButtons; }
    engine::UiButton& PanelToggle() const { return *_toggle; }
    // The fold-out row of booster buttons; shown while the panel is open.
    engine::RectTransform& BoosterPanel() const { return *_boosterPanel; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowPanelState();

    const engine::Localization& _texts;
    HeadlessHud& _choices;
    engine::RectTransform* _abilityRow = nullptr;
    engine::RectTransform* _boosterPanel = nullptr;
    engine::UiButton* _toggle = nullptr;
    engine::UiImage* _toggleFrame = nullptr;
    engine::UiImage* _openIcon = nullptr;
    engine::UiImage* _closeIcon = nullptr;
    std::vector<DrawnAbilityButton*> _abilityButtons;
    std::vector<DrawnBoosterButton*> _boosterButtons;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
