#pragma once

#include "game/ui/IGameplayPresentation.h"

namespace gridhold {

class AbilityPanels;
class CloudControls;
class DefeatMenuScreen;
class GameplayHud;
class HeadlessNewEnemyMenu;
class ModeVictoryMenuScreen;
class NewEnemyMenuScreen;
class PauseMenuScreen;
class SelectorManager;
class VictoryMenuScreen;

// The interface of a level, the same in a window and headless: the HUD with the ability and
// booster panels, the tower clouds with the battlefield's markers, and the level's menus. Headless
// nothing is drawn and layout runs only when a tap needs it; bots and tests tap the same buttons
// a person taps. The pieces live as long as the scene they were built in; the accessors give the
// last scene's.
class GameplayPresentation final : public IGameplayPresentation {
public:
    void Build(engine::Scene& scene, GameplayReferences& references) override;
    // A person is there to read the new-enemy cards and close them; without one (a bot plays)
    // a card closes itself after a moment. Off unless set before the build.
    void SetPersonReadsCards(bool personReads) { _personReadsCards = personReads; }

    GameplayHud& Hud() const { return *_hud; }
    AbilityPanels& Abilities() const { return *_abilities; }
    CloudControls& Clouds() const { return *_clouds; }
    SelectorManager& Selectors() const { return *_selectors; }
    PauseMenuScreen& PauseMenu() const { return *_pauseMenu; }
    HeadlessNewEnemyMenu& NewEnemyMenu() const { return *_newEnemyMenu; }
    NewEnemyMenuScreen& NewEnemyCard() const { return *_newEnemyCard; }
    VictoryMenuScreen& LevelCompleteMenu() const { return *_levelCompleteMenu; }
    ModeVictoryMenuScreen& HeroicLevelCompleteMenu() const { return *_heroicLevelCompleteMenu; }
    ModeVictoryMenuScreen& IronLevelCompleteMenu() const { return *_ironLevelCompleteMenu; }
    DefeatMenuScreen& LevelDefeatMenu() const { return *_levelDefeatMenu; }
    DefeatMenuScreen& MissionFailedMenu() const { return *_missionFailedMenu; }

private:
    void BuildMenus(engine::Scene& scene, GameplayReferences& references);

    GameplayHud* _hud = nullptr;
    AbilityPanels* _abilities = nullptr;
    CloudControls* _clouds = nullptr;
    SelectorManager* _selectors = nullptr;
    PauseMenuScreen* _pauseMenu = nullptr;
    HeadlessNewEnemyMenu* _newEnemyMenu = nullptr;
    NewEnemyMenuScreen* _newEnemyCard = nullptr;
    bool _personReadsCards = false;
    VictoryMenuScreen* _levelCompleteMenu = nullptr;
    ModeVictoryMenuScreen* _heroicLevelCompleteMenu = nullptr;
    ModeVictoryMenuScreen* _ironLevelCompleteMenu = nullptr;
    DefeatMenuScreen* _levelDefeatMenu = nullptr;
    DefeatMenuScreen* _missionFailedMenu = nullptr;
};

} // namespace gridhold
