#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/abilities/IAbilitiesHud.h"
#include "game/world/GameState.h"

#include <optional>
#include <string>

namespace gridhold::engine {
class Localization;
class RectTransform;
class UiButton;
class UiImage;
class UiText;
}

namespace gridhold {

class CharacterBriefing;
class ILevelStatus;
class Scenario;
class NewWaveController;
class WaveMessage;

// The level's heads-up display drawn with the interface toolkit: lives and money with their
// icons and the wave counter at the upper left, the pause, speed and settings buttons at the
// upper right, all inside the safe area; below the top bar the warnings of the first air and
// shield waves (which shrink into markers beside the wave counter) and the typed character
// briefing, and the banner that greets every wave. The ability and booster buttons are kept by
// the panels it is given.
// Headless it builds the same tree and draws nothing.
class GameplayHud final : public engine::Component, public IAbilitiesHud {
public:
    // The three buttons' presses, while input is on.
    engine::Event<> OnPause;
    engine::Event<> OnChangeSpeed;
    engine::Event<> OnShowSettings;

    // Seconds of real time an automatic briefing stays up.
    static constexpr double BriefingAutoHideSeconds = 5.0;
    // Above the tower clouds' (10) and below the menus' (20): pause, speed and settings stay in
    // reach while a cloud is open, so that a player may stop the battle to choose.
    static constexpr int SortOrder = 15;
    // Reference units (1920 x 1080) of a top-bar button: 80 px at 1280 x 720.
    static constexpr float ButtonSize = 120.0f;
    // Reference units between the safe area's edges and the HUD's pieces.
    static constexpr float EdgeMargin = 24.0f;
    // How far the top bar reaches down from the safe area's top; what pops up over the map
    // stays below it.
    static constexpr float TopBarDepth = EdgeMargin + ButtonSize;

    GameplayHud(const engine::Localization& texts, IAbilitiesHud& abilities);

    // The object the HUD's buttons live below; the battlefield's input handler goes on it so
    // that a press on a button never becomes a tap on the map.
    engine::SceneObject& GetHudObject() { return GetSceneObject(); }
    // Once, when the level starts, with the level's controller; the scenario is null on a level
    // without one.
    void Init(ILevelStatus& level, Scenario* scenario);
    void SetGamePlaySpeed(float gameSpeed);
    void SetGameState(GameState gameState);
    // With autoHide the briefing goes away on its own after a few seconds of real time.
    void ShowBriefing(const std::string& text, bool autoHide);
    void HideBriefing();
    // Warnings of the first air wave and the first shielded wave, shown when the first wave
    // begins; each shrinks to a marker at startPosX until its wave arrives.
    void ShowPlaneIndicator(int waveIndex, float startPosX, float messageDuration, float startTimeout);
    void ShowEnergyIndicator(int waveIndex, float startPosX, float messageDuration, float startTimeout);

    IAbilityButton& AddAbility(const Ability& ability, AbilityTimer& abilityTimer) override;
    IBoosterButton& AddBooster(const Booster& booster, int count) override;
    IBoostersPanel& GetBoostersPanel() override;

    // The back key opens the pause menu as the settings button does.
    void PressSettings() { Press(OnShowSettings); }
    // Tutorial steps switch the three buttons off while they show.
    void EnableInput() { _isEnabled = true; }
    void DisableInput() { _isEnabled = false; }

    engine::UiButton& PauseButton() const { return *_pauseButton; }
    engine::UiButton& SpeedButton() const { return *_speedButton; }
    engine::UiButton& SettingsButton() const { return *_settingsButton; }
    const engine::UiText& LifeLabel() const { return *_lifeLabel; }
    const engine::UiText& MoneyLabel() const { return *_moneyLabel; }
    const engine::UiText& WaveLabel() const { return *_waveLabel; }
    CharacterBriefing& Briefing() const { return *_briefing; }
    bool IsBriefingShown() const;
    // The warnings of the first air and the first shielded wave.
    WaveMessage& PlaneMessage() const { return *_planeMessage; }
    WaveMessage& EnergyMessage() const { return *_energyMessage; }
    NewWaveController& NewWaveBanner() const { return *_newWave; }
    bool IsSelected(const engine::UiButton& button) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::UiButton& AddButton(engine::RectTransform& parent, const char* name, const char* icon, int slot);
    engine::UiText& AddStat(engine::RectTransform& parent, const char* name, const char* icon, float left, float width);
    void AddMessages(engine::RectTransform& safe);
    void SetSelected(engine::UiButton& button, bool selected);
    void ShowSpeedAndState();
    void UpdateWaveLabel(int waveIndex);
    // The three buttons raise their events only while input is on.
    void Press(engine::Event<>& event);

    const engine::Localization& _texts;
    IAbilitiesHud& _abilities;
    engine::UiButton* _pauseButton = nullptr;
    engine::UiButton* _speedButton = nullptr;
    engine::UiButton* _settingsButton = nullptr;
    engine::UiText* _lifeLabel = nullptr;
    engine::UiText* _moneyLabel = nullptr;
    engine::UiText* _waveLabel = nullptr;
    CharacterBriefing* _briefing = nullptr;
    std::optional<double> _briefingHideAt;
    WaveMessage* _planeMessage = nullptr;
    WaveMessage* _energyMessage = nullptr;
    NewWaveController* _newWave = nullptr;
    float _gameSpeed = 1.0f;
    GameState _gameState = GameState::Play;
    bool _isEnabled = true;
    int _totalWaves = 0;
    std::string _wavePrefix;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
