#pragma once

#include "game/ui/IGameplayPresentation.h"

namespace gridhold {

class HeadlessCompleteMenu;
class HeadlessControls;
class HeadlessDefeatMenu;
class HeadlessHud;
class HeadlessModeCompleteMenu;
class HeadlessNewEnemyMenu;
class HeadlessPauseMenu;

// The interface of a level played without a screen: every piece keeps what it would show, and
// bots and tests press its buttons by calling them. The pieces live as long as the scene they
// were built in; the accessors give the last scene's.
class HeadlessPresentation final : public IGameplayPresentation {
public:
    void Build(engine::Scene& scene, GameplayReferences& references) override;

    HeadlessHud& Hud() const { return *_hud; }
    HeadlessControls& Controls() const { return *_controls; }
    HeadlessPauseMenu& PauseMenu() const { return *_pauseMenu; }
    HeadlessNewEnemyMenu& NewEnemyMenu() const { return *_newEnemyMenu; }
    HeadlessCompleteMenu& LevelCompleteMenu() const { return *_levelCompleteMenu; }
    HeadlessModeCompleteMenu& HeroicLevelCompleteMenu() const { return *_heroicLevelCompleteMenu; }
    HeadlessModeCompleteMenu& IronLevelCompleteMenu() const { return *_ironLevelCompleteMenu; }
    HeadlessDefeatMenu& LevelDefeatMenu() const { return *_levelDefeatMenu; }
    HeadlessDefeatMenu& MissionFailedMenu() const { return *_missionFailedMenu; }

private:
    HeadlessHud* _hud = nullptr;
    HeadlessControls* _controls = nullptr;
    HeadlessPauseMenu* _pauseMenu = nullptr;
    HeadlessNewEnemyMenu* _newEnemyMenu = nullptr;
    HeadlessCompleteMenu* _levelCompleteMenu = nullptr;
    HeadlessModeCompleteMenu* _heroicLevelCompleteMenu = nullptr;
    HeadlessModeCompleteMenu* _ironLevelCompleteMenu = nullptr;
    HeadlessDefeatMenu* _levelDefeatMenu = nullptr;
    HeadlessDefeatMenu* _missionFailedMenu = nullptr;
};

} // namespace gridhold
