#pragma once

#include "content/Enums.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIToggleGroup.h"

#include <array>

namespace gridhold::engine {
class RectTransform;
class UiText;
}

namespace gridhold {

class AppServices;
class CampaignLevel;
class UIBaseButton;
class UIPopupTip;
class UIToggle;

// A level's details: its name and description, the level mode (Heroic and Iron once the level is
// completed), the difficulty (hidden in the Hardcore campaign mode, where it is fixed), the best
// result per difficulty of the chosen mode and the research still to earn, and the start button.
class UICampaignLevelDetailsPopup final : public UIPopup {
public:
    static UICampaignLevelDetailsPopup& Create(engine::RectTransform& parent, AppServices& app);

    void StartLevel();

    LevelMode ChosenMode() const { return _levelMode; }
    UIToggle& ModeToggle(LevelMode mode) const { return *_modeToggles.at(static_cast<std::size_t>(mode)); }
    UIToggle& DifficultyToggle(DifficultyLevel difficulty) const { return *_difficultyToggles.at(static_cast<std::size_t>(difficulty)); }
    bool IsDifficultyShown() const;
    const engine::UiText& Reward() const { return *_rewardLabel; }
    const engine::UiText& Medals() const { return *_medalsLabel; }
    const UIPopupTip& LockTip() const { return *_lockTip; }
    UIBaseButton& StartButton() const { return *_start; }
    UIBaseButton& CloseButton() const { return *_close; }

protected:
    void ApplyParameters() override;

private:
    void OnModeChosen(LevelMode mode);
    void OnDifficultyChosen(DifficultyLevel difficulty);
    void ShowMedals();

    AppServices* _app = nullptr;
    const CampaignLevel* _targetLevel = nullptr;
    LevelMode _levelMode = LevelMode::Normal;
    // The toggles are being set to what the record holds, not by the player.
    bool _showingRecord = false;
    engine::UiText* _titleLabel = nullptr;
    engine::UiText* _descriptionLabel = nullptr;
    engine::UiText* _rulesLabel = nullptr;
    engine::UiText* _rewardLabel = nullptr;
    engine::UiText* _medalsLabel = nullptr;
    engine::UiText* _hardcoreTip = nullptr;
    engine::SceneObject* _difficultyGroupObject = nullptr;
    UIPopupTip* _lockTip = nullptr;
    UIToggleGroup _gameModeGroup;
    UIToggleGroup _difficultyGroup;
    std::array<UIToggle*, 3> _modeToggles {};
    std::array<UIToggle*, 3> _difficultyToggles {};
    UIBaseButton* _start = nullptr;
    UIBaseButton* _close = nullptr;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
