#pragma once

#include "game/world/GameState.h"

namespace gridhold {

namespace engine {
class Time;
}

class GameplayHud;

// The level's state (playing, paused, finished) and game speed, and the time scale they make.
// The HUD is told every change. Nothing leaves Finished: only loading another scene does.
class PlayState {
public:
    PlayState(engine::Time& time, GameplayHud& hud) : _time(time), _hud(hud) {}

    GameState State() const { return _gameState; }
    float GameSpeed() const { return _gameSpeed; }

    void Set(GameState value);
    // Play <-> Paused; nothing when finished.
    void Switch();
    void ForcePause();
    void ForcePlay();
    // Toggles the speed between 1 and 2; a paused level keeps its time scale at 0.
    void ChangeSpeed();

    // The pause menu: remembers the state it was opened from and pauses. False (and nothing
    // done) once the level is finished.
    bool PauseForMenu();
    // Returns to the state the pause menu was opened from; false once the level is finished.
    bool ReturnFromMenu();

private:
    engine::Time& _time;
    GameplayHud& _hud;
    GameState _gameState = GameState::Play;
    GameState _beforePauseMenuState = GameState::Play;
    float _gameSpeed = 1.0f;
};

} // namespace gridhold
