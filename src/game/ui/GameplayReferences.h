#pragma once

namespace gridhold {

class FXManager;
class GameplayCamera;
class IAbilitiesManager;
class IAnalytics;
class IBoostersManager;
class ICompleteMenu;
class IDefeatMenu;
class IGameplayControls;
class IGameplayHud;
class InputHandler;
class IInterstitialAds;
class IModeCompleteMenu;
class INewEnemyMenu;
class IPauseMenu;
class ISceneLoader;
class UnitsManager;
class UnitsPool;

// What the level controller works with: the level's own objects (camera, interface, registry,
// managers) and the services that outlive the level. The scene that builds the controller
// supplies every one; only the units registry may be left out (the controller then takes or
// adds one on its own object).
struct GameplayReferences {
    GameplayCamera* Camera = nullptr;
    IGameplayHud* Hud = nullptr;
    IGameplayControls* Controls = nullptr;
    // The battlefield's pointer input; without one the controller puts a touch handler on the
    // HUD's object, as a phone needs.
    InputHandler* Input = nullptr;
    IPauseMenu* PauseMenu = nullptr;
    INewEnemyMenu* NewEnemyMenu = nullptr;
    ICompleteMenu* LevelCompleteMenu = nullptr;
    IModeCompleteMenu* HeroicLevelCompleteMenu = nullptr;
    IModeCompleteMenu* IronLevelCompleteMenu = nullptr;
    IDefeatMenu* LevelDefeatMenu = nullptr;
    IDefeatMenu* MissionFailedMenu = nullptr;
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
