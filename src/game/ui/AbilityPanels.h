#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/abilities/IAbilitiesHud.h"
#include "game/abilities/IBoostersPanel.h"

#include <vector>

namespace gridhold::engine {
class Localization;
class RectTransform;
class UiButton;
class UiImage;
} // namespace gridhold::engine

namespace gridhold {

class AbilityButton;
class BoosterButton;

// The ability buttons (a row at the lower left) and the fold-out booster panel with its toggle
// (at the lower right), inside the safe area. The abilities and boosters managers add and drive
// the buttons; the toggle's tap is the boosters manager's to act on.
class AbilityPanels final : public engine::Component, public IAbilitiesHud, public IBoostersPanel {
public:
    // Reference units (1920 x 1080) of the booster panel's toggle: 88 px at 1280 x 720.
    static constexpr float ToggleSize = 132.0f;

    explicit AbilityPanels(const engine::Localization& texts) : _texts(texts) {}

    IAbilityButton& AddAbility(const Ability& ability, AbilityTimer& abilityTimer) override;
    IBoosterButton& AddBooster(const Booster& booster, int count) override;
    IBoostersPanel& GetBoostersPanel() override { return *this; }

    bool IsActive() const override { return _isActive; }
    void Show() override;
    void Hide() override;
    void SwitchState() override;
    void HidePanelButton() override;
    bool IsPanelButtonShown() const;

    // In the order the managers added them.
    const std::vector<AbilityButton*>& AbilityButtons() const { return _abilityButtons; }
    const std::vector<BoosterButton*>& BoosterButtons() const { return _boosterButtons; }
    engine::UiButton& PanelToggle() const { return *_toggle; }
    // The fold-out row of booster buttons; shown while the panel is open.
    engine::RectTransform& BoosterPanel() const { return *_boosterPanel; }

protected:
    void OnCreate() override;

private:
    void ShowPanelState();

    const engine::Localization& _texts;
    engine::RectTransform* _abilityRow = nullptr;
    engine::RectTransform* _boosterPanel = nullptr;
    engine::UiButton* _toggle = nullptr;
    engine::UiImage* _toggleFrame = nullptr;
    engine::UiImage* _openIcon = nullptr;
    engine::UiImage* _closeIcon = nullptr;
    std::vector<AbilityButton*> _abilityButtons;
    std::vector<BoosterButton*> _boosterButtons;
    bool _isActive = false;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
