#pragma once

#include "engine/core/Event.h"
#include "game/abilities/IAbilitiesHud.h"
#include "game/world/GameState.h"

#include <string>

namespace gridhold::engine {
class SceneObject;
}

namespace gridhold {

class ILevelStatus;
class Scenario;

// The level's heads-up display as the level controller uses it: the pause, speed and settings
// buttons, the speed, state, briefing and wave warnings it shows, and the ability and booster
// buttons.
class IGameplayHud : public IAbilitiesHud {
public:
    engine::Event<> OnPause;
    engine::Event<> OnChangeSpeed;
    engine::Event<> OnShowSettings;

    // The object the HUD's buttons live below; the battlefield's input handler goes on it so
    // that a press on a button never becomes a tap on the map.
    virtual engine::SceneObject& GetHudObject() = 0;

    // Once, when the level starts, with the level's controller; the scenario is null on a level
    // without one.
    virtual void Init(ILevelStatus& level, Scenario* scenario) = 0;
    virtual void SetGamePlaySpeed(float gameSpeed) = 0;
    virtual void SetGameState(GameState gameState) = 0;
    // With autoHide the briefing goes away on its own after a few seconds of real time.
    virtual void ShowBriefing(const std::string& text, bool autoHide) = 0;
    // Warnings of the first air wave and the first shielded wave, shown when the first wave
    // begins; each shrinks to a marker at startPosX until its wave arrives.
    virtual void ShowPlaneIndicator(int waveIndex, float startPosX, float messageDuration, float startTimeout) = 0;
    virtual void ShowEnergyIndicator(int waveIndex, float startPosX, float messageDuration, float startTimeout) = 0;

protected:
    ~IGameplayHud() = default;
};

} // namespace gridhold
