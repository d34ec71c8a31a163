/*
 * Replaces drawing with recording: speed and state keep only their latest value, while briefings
 * and wave warnings pile up in call order. Ability and booster buttons are created and owned here,
 * and the caller gets a reference to each new one. Input goes the other way, as each press method
 * raises its event for whoever has subscribed.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/HeadlessAbilityButton.h"
#include "game/ui/HeadlessBoosterButton.h"
#include "game/ui/HeadlessBoostersPanel.h"
#include "game/ui/IGameplayHud.h"

#include <memory>
#include <vector>

namespace gridhold {

// The HUD of a level played without a screen: it keeps what it would show, and its buttons are
// pressed by calling them.
class HeadlessHud final : public engine::Component, public IGameplayHud {
public:
    // Holds one call of either indicator. The field order must match the order of the values in
    // the braces that fill it below.
    struct WaveWarning {
        int WaveIndex = 0;
        float StartPosX = 0.0f;
        float MessageDuration = 0.0f;
        float StartTimeout = 0.0f;

        // Compares every field exactly, floats included, so an expected warning needs the very
        // values that were passed.
        bool operator==(const WaveWarning&) const = default;
    };

    engine::SceneObject& GetHudObject() override { return GetSceneObject(); }
    // Neither argument is kept, so a null scenario makes no difference here.
    void Init(ILevelStatus&, Scenario*) override {}
    void SetGamePlaySpeed(float gameSpeed) override { _gameSpeed = gameSpeed; }
    void SetGameState(GameState gameState) override { _gameState = gameState; }
    // The auto-hide flag is dropped: a briefing stays in the list either way.
    void ShowBriefing(const std::string& text, bool) override { _briefings.push_back(text); }
    void ShowPlaneIndicator(int waveIndex, float startPosX, float messageDuration, float startTimeout) override
    {
        _planeWarnings.push_back({waveIndex, startPosX, messageDuration, startTimeout});
    }
    void ShowEnergyIndicator(int waveIndex, float startPosX, float messageDuration, float startTimeout) override
    {
        _energyWarnings.push_back({waveIndex, startPosX, messageDuration, startTimeout});
    }

    IAbilityButton& AddAbility(const Ability& ability, AbilityTimer& abilityTimer) override
    {
        // The button's timer subscriptions capture its address, so it must not move. Holding it by
        // pointer keeps that address, and the returned reference, valid when the vector grows.
        return *_abilityButtons.emplace_back(std::make_unique<HeadlessAbilityButton>(ability, abilityTimer));
    }
    IBoosterButton& AddBooster(const Booster& booster, int count) override
    {
        return *_boosterButtons.emplace_back(std::make_unique<HeadlessBoosterButton>(booster, count));
    }
    // Returning the concrete type lets a caller reach PressPanelButton without a cast.
    HeadlessBoostersPanel& GetBoostersPanel() override { return _boostersPanel; }

    // In the order the managers added them.
    const std::vector<std::unique_ptr<HeadlessAbilityButton>>& AbilityButtons() const { return _abilityButtons; }
    const std::vector<std::unique_ptr<HeadlessBoosterButton>>& BoosterButtons() const { return _boosterButtons; }

    // The player's presses on the three buttons.
    void PressPause() { OnPause.Raise(); }
    void PressChangeSpeed() { OnChangeSpeed.Raise(); }
    void PressSettings() { OnShowSettings.Raise(); }

    float GameSpeed() const { return _gameSpeed; }
    GameState ShownGameState() const { return _gameState; }
    const std::vector<std::string>& Briefings() const { return _briefings; }
    const std::vector<WaveWarning>& PlaneWarnings() const { return _planeWarnings; }
    const std::vector<WaveWarning>& EnergyWarnings() const { return _energyWarnings; }

private:
    float _gameSpeed = 1.0f;
    GameState _gameState = GameState::Play;
    std::vector<std::string> _briefings;
    std::vector<WaveWarning> _planeWarnings;
    std::vector<WaveWarning> _energyWarnings;
    std::vector<std::unique_ptr<HeadlessAbilityButton>> _abilityButtons;
    std::vector<std::unique_ptr<HeadlessBoosterButton>> _boosterButtons;
    HeadlessBoostersPanel _boostersPanel;
};

} // namespace gridhold
