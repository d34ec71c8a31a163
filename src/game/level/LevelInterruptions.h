#pragma once

#include <string>

namespace gridhold {

class BattlefieldInput;
class Enemy;
class GameplayHud;
class INewEnemyMenu;
class PlayState;
class Scenario;

// What the scenario puts in front of the player during play: the card of a new enemy (which
// pauses the level until it closes), briefings, and the first wave's warnings of planes and
// shields.
class LevelInterruptions {
public:
    struct Presentation {
        GameplayHud& Hud;
        INewEnemyMenu& NewEnemyMenu;
    };

    LevelInterruptions(PlayState& state, BattlefieldInput& input, Presentation presentation, const Scenario& scenario)
        : _state(state), _input(input), _presentation(presentation), _scenario(scenario)
    {
    }

    void ShowEnemyPreview(const Enemy& enemy);
    // The new-enemy card closed.
    void NewEnemyShown();
    void ShowBriefing(const std::string& text, bool pauseGame);
    void WaveChanged(int waveIndex);

private:
    PlayState& _state;
    BattlefieldInput& _input;
    Presentation _presentation;
    const Scenario& _scenario;
};

} // namespace gridhold
