/*
 * Creates the level's interface objects in a scene and hands them to the rest of the game through
 * the references. The order in Build follows what each piece needs: the clouds take the selectors,
 * the HUD takes the ability panels, and the back key comes last because it takes the card, the
 * pause menu, the clouds and the HUD. The scene's objects hold the components; the members here
 * only point at them and are overwritten by the next Build.
 */
#include "game/ui/GameplayPresentation.h"

#include "content/ContentDatabase.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/app/AppServices.h"
#include "game/input/SelectorsBuilder.h"
#include "game/ui/AbilityPanels.h"
#include "game/ui/CloudControls.h"
#include "game/ui/DefeatTip.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/GameplayReferences.h"
#include "game/ui/HeadlessNewEnemyMenu.h"
#include "game/ui/LevelBackKey.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/NewEnemyMenuScreen.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/LevelWorld.h"

namespace gridhold {

void GameplayPresentation::Build(engine::Scene& scene, GameplayReferences& references)
{
    // The level world must exist before the build, since the panels, the HUD and the menus take
    // their texts from it.
    const engine::Localization& texts = LevelWorld::Of(scene.GetEngine())->App().Texts();
    _selectors = &SelectorsBuilder::Build(scene.CreateObject("Selectors"));
    _clouds = &scene.CreateObject("Clouds").AddComponent<CloudControls>(*_selectors);
    _abilities = &scene.CreateObject("AbilityPanels").AddComponent<AbilityPanels>(texts);
    _hud = &scene.CreateObject("GameplayHud").AddComponent<GameplayHud>(texts, *_abilities);
    references.Hud = _hud;
    references.Controls = _clouds;
    BuildMenus(scene, references);
    // On an interface object: the back key follows the screen, not the battle.
    _hud->GetHudObject().AddComponent<LevelBackKey>(*_newEnemyCard, *_pauseMenu, *_clouds, *_hud);
}

void GameplayPresentation::BuildMenus(engine::Scene& scene, GameplayReferences& references)
{
    engine::Engine& engine = scene.GetEngine();
    const engine::Localization& texts = LevelWorld::Of(engine)->App().Texts();
    _pauseMenu = &scene.CreateObject("PauseMenuScreen").AddComponent<PauseMenuScreen>(texts);
    _newEnemyMenu = &scene.CreateObject("NewEnemyMenu").AddComponent<HeadlessNewEnemyMenu>();
    // The card works on the headless menu, so that menu is made first.
    _newEnemyCard = &scene.CreateObject("NewEnemyMenuScreen").AddComponent<NewEnemyMenuScreen>(texts, *_newEnemyMenu, _personReadsCards);
    _levelCompleteMenu = &scene.CreateObject("LevelCompleteScreen").AddComponent<VictoryMenuScreen>(texts);
    _heroicLevelCompleteMenu = &scene.CreateObject("HeroicLevelCompleteScreen")
                                    .AddComponent<ModeVictoryMenuScreen>(texts, "GAMEPLAY_HEROIC_VICTORY_TITLE");
    _ironLevelCompleteMenu = &scene.CreateObject("IronLevelCompleteScreen")
                                  .AddComponent<ModeVictoryMenuScreen>(texts, "GAMEPLAY_IRON_VICTORY_TITLE");
    // Runs when a defeat screen asks for its tip, not during the build. It therefore looks the
    // world up afresh and gives an empty text if there is none. Both defeat screens share this one
    // recipe.
    auto tip = [&engine] {
        const LevelWorld* world = LevelWorld::Of(engine);
        if (world == nullptr) {
            return std::string {};
        }
        // Made anew for each call, so the lambda itself keeps nothing from one defeat to the next.
        DefeatTips tips(world->App().Content().GetLevelTipsSettings(), engine.GetPreferences());
        return tips.Take(world->Context().GetLevel(), DefeatTips::Clock::now(), world->App().Texts());
    };
    _levelDefeatMenu = &scene.CreateObject("LevelDefeatScreen").AddComponent<DefeatMenuScreen>(texts, "GAMEPLAY_DEFEAT_TITLE", tip);
    _missionFailedMenu
        = &scene.CreateObject("MissionFailedScreen").AddComponent<DefeatMenuScreen>(texts, "GAMEPLAY_MISSION_FAILED_TITLE", tip);

    references.PauseMenu = _pauseMenu;
    // The game is given the card screen here; the headless menu is reached through the
    // NewEnemyMenu accessor.
    references.NewEnemyMenu = _newEnemyCard;
    references.LevelCompleteMenu = _levelCompleteMenu;
    references.HeroicLevelCompleteMenu = _heroicLevelCompleteMenu;
    references.IronLevelCompleteMenu = _ironLevelCompleteMenu;
    references.LevelDefeatMenu = _levelDefeatMenu;
    references.MissionFailedMenu = _missionFailedMenu;
}

} // namespace gridhold
