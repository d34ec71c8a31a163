#pragma once

namespace gridhold {

class CloudControls;
class DefeatMenuScreen;
class FXManager;
class GameplayCamera;
class GameplayHud;
class IAbilitiesManager;
class IAnalytics;
class IBoostersManager;
class IInterstitialAds;
class INewEnemyMenu;
class InputHandler;
class ISceneLoader;
class ModeVictoryMenuScreen;
class PauseMenuScreen;
class UnitsManager;
class UnitsPool;
class VictoryMenuScreen;

// What the level controller works with: the level's own objects (camera, interface, registry,
// managers) and the services that outlive the level. The scene that builds the controller
// supplies every one; only the units registry may be left out (the controller then takes or
// adds one on its own object).
struct GameplayReferences {
    GameplayCamera* Camera = nullptr;
    GameplayHud* Hud = nullptr;
    CloudControls* Controls = nullptr;
    // The battlefield's pointer input; without one the controller puts a touch handler on the
    // HUD's object, as a phone needs.
    InputHandler* Input = nullptr;
    PauseMenuScreen* PauseMenu = nullptr;
    INewEnemyMenu* NewEnemyMenu = nullptr;
    VictoryMenuScreen* LevelCompleteMenu = nullptr;
    ModeVictoryMenuScreen* HeroicLevelCompleteMenu = nullptr;
    ModeVictoryMenuScreen* IronLevelCompleteMenu = nullptr;
    DefeatMenuScreen* LevelDefeatMenu = nullptr;
    DefeatMenuScreen* MissionFailedMenu = nullptr;
    UnitsPool* Pool = nullptr;
    UnitsManager* Units = nullptr;
    IAbilitiesManager* Abilities = nullptr;
    IBoostersManager* Boosters = nullptr;
    FXManager* Effects = nullptr;

    ISceneLoader* SceneLoader = nullptr;
    IInterstitialAds* Ads = nullptr;
    IAnalytics* Analytics = nullptr;
};

} // namespace gridhold
