/*
 * Keeps the level's state and speed and sets the engine's time scale to match. Switching, forcing
 * and the menu calls all go through Set, which decides whether a change is allowed and what it
 * does to the time, while ChangeSpeed sets the scale itself. PauseForMenu and ReturnFromMenu work
 * as a pair through the remembered state.
 */
#include "game/level/PlayState.h"

#include "engine/core/Time.h"
#include "game/ui/GameplayHud.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gridhold {
namespace {

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value, about 0.000002 near 2. The tiny lower bound lets
    // 0 equal 0 in spite of the strict comparison below.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

} // namespace

void PlayState::Set(GameState value)
{
    // Only loading another scene leaves a finished level: a pause menu or a card closed after
    // the end must not start the simulation again.
    if (_gameState == GameState::Finished && value != GameState::Finished) {
        return;
    }
    if (_gameState == GameState::Play && value == GameState::Finished) {
        _time.SetTimeScale(0.0f);
        // A raised speed falls back to 1 at the end. Only the figure and the HUD change here, as
        // the time scale has just been set to 0.
        if (Approximately(_gameSpeed, 2.0f) || Approximately(_gameSpeed, 4.0f)) {
            _gameSpeed = 1.0f;
        }
        _hud.SetGamePlaySpeed(_gameSpeed);
    } else if (_gameState == GameState::Play && value == GameState::Paused) {
        _time.SetTimeScale(0.0f);
    } else if (_gameState == GameState::Paused && value == GameState::Play) {
        // The speed survives a pause, so a level paused at speed 2 resumes at 2.
        _time.SetTimeScale(_gameSpeed);
    }
    _gameState = value;
    _hud.SetGameState(value);
}

void PlayState::Switch()
{
    if (_gameState == GameState::Paused) {
        Set(GameState::Play);
    } else if (_gameState == GameState::Play) {
        Set(GameState::Paused);
    }
}

void PlayState::ForcePause()
{
    if (_gameState == GameState::Play) {
        Set(GameState::Paused);
    }
}

void PlayState::ForcePlay()
{
    if (_gameState == GameState::Paused) {
        Set(GameState::Play);
    }
}

void PlayState::ChangeSpeed()
{
    _gameSpeed = Approximately(_gameSpeed, 1.0f) ? 2.0f : 1.0f;
    _hud.SetGamePlaySpeed(_gameSpeed);
    if (_gameState != GameState::Paused) {
        _time.SetTimeScale(_gameSpeed);
    }
}

bool PlayState::PauseForMenu()
{
    if (_gameState == GameState::Finished) {
        return false;
    }
    // If the level was already paused, say by an enemy card, closing the menu returns to Paused
    // and the card still holds the level.
    _beforePauseMenuState = _gameState;
    Set(GameState::Paused);
    return true;
}

bool PlayState::ReturnFromMenu()
{
    if (_gameState == GameState::Finished) {
        return false;
    }
    Set(_beforePauseMenuState);
    return true;
}

} // namespace gridhold
