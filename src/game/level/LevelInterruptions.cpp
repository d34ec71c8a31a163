/*
 * Puts the scenario's messages on screen and holds the level where they need attention. The enemy
 * card and a pausing briefing pause the state and switch the input off together, and NewEnemyShown
 * turns both back on. The wave warnings only draw indicators and leave state and input alone.
 */
#include "game/level/LevelInterruptions.h"

#include "game/level/BattlefieldInput.h"
#include "game/level/PlayState.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/INewEnemyMenu.h"
#include "game/waves/Scenario.h"

namespace gridhold {
namespace {

// Where the wave warnings of the first wave shrink to, and how long they stay large.
constexpr float FirstWarningPosX = 408.0f;
constexpr float SecondWarningPosX = 530.0f;
constexpr float WarningDuration = 5.0f;
// The second warning waits until the first has had its say.
constexpr float SecondWarningTimeout = 6.0f;

} // namespace

void LevelInterruptions::ShowEnemyPreview(const Enemy& enemy)
{
    _state.Set(GameState::Paused);
    _input.SetEnabled(false);
    _presentation.NewEnemyMenu.Show(enemy);
}

void LevelInterruptions::NewEnemyShown()
{
    // Set would refuse to leave Finished by itself, but the input has to stay off as well, so both
    // steps are skipped.
    if (_state.State() == GameState::Finished) {
        return;
    }
    _state.Set(GameState::Play);
    _input.SetEnabled(true);
}

void LevelInterruptions::ShowBriefing(const std::string& text, bool pauseGame)
{
    if (pauseGame) {
        _state.Set(GameState::Paused);
        _input.SetEnabled(false);
    }
    _presentation.Hud.ShowBriefing(text, true);
}

void LevelInterruptions::WaveChanged(int waveIndex)
{
    if (waveIndex != 0) {
        return;
    }
    // With planes and shields, the planes use position 408 at once and the shields 530 after 6
    // seconds. Shields alone take 408 without a wait.
    float startPosition = FirstWarningPosX;
    float startTimeout = 0.0f;
    if (_scenario.HasPlanes()) {
        _presentation.Hud.ShowPlaneIndicator(_scenario.PlaneWaveIndex(), FirstWarningPosX, WarningDuration, 0.0f);
        startTimeout = SecondWarningTimeout;
        startPosition = SecondWarningPosX;
    }
    if (_scenario.HasShields()) {
        _presentation.Hud.ShowEnergyIndicator(_scenario.EnergyWaveIndex(), startPosition, WarningDuration,
                                              startTimeout);
    }
}

} // namespace gridhold
