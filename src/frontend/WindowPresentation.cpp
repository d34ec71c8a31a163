#include "frontend/WindowPresentation.h"

#include "content/ContentDatabase.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "frontend/DesktopInputHandler.h"
#include "frontend/MarkedControls.h"
#include "game/input/SelectorsBuilder.h"
#include "game/input/BattlefieldInspectorFeed.h"
#include "game/app/AppServices.h"
#include "game/ui/AbilityPanels.h"
#include "game/ui/CloudControls.h"
#include "game/ui/DefeatTip.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/GameplayReferences.h"
#include "game/ui/HeadlessControls.h"
#include "game/ui/HeadlessHud.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/NewEnemyMenuScreen.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/LevelWorld.h"

namespace gridhold::frontend {

void WindowPresentation::Build(engine::Scene& scene, GameplayReferences& references)
{
    _headless.Build(scene, references);
    _selectors = &SelectorsBuilder::Build(scene.CreateObject("Selectors"));
    _clouds = &scene.CreateObject("Clouds").AddComponent<CloudControls>(_headless.Controls(), _selectors);
    references.Controls = &scene.CreateObject("MarkedControls").AddComponent<MarkedControls>(*_clouds, *_selectors);
    _abilities = &scene.CreateObject("AbilityPanels").AddComponent<AbilityPanels>(*_texts, _headless.Hud());
    _hud = &scene.CreateObject("GameplayHud").AddComponent<GameplayHud>(*_texts, *_abilities);
    references.Hud = _hud;
    references.Input = &_hud->GetHudObject().AddComponent<DesktopInputHandler>();
    BuildMenus(scene, references);
    scene.CreateObject("BattlefieldInspectorFeed").AddComponent<BattlefieldInspectorFeed>(*references.Camera);
}

} // namespace gridhold::frontend

namespace gridhold::frontend {

void WindowPresentation::BuildMenus(engine::Scene& scene, GameplayReferences& references)
{
    const engine::Localization& texts = *_texts;
    references.PauseMenu = &scene.CreateObject("PauseMenuScreen").AddComponent<PauseMenuScreen>(texts, _headless.PauseMenu());
    references.NewEnemyMenu = &scene.CreateObject("NewEnemyMenuScreen")
                                   .AddComponent<NewEnemyMenuScreen>(texts, _headless.NewEnemyMenu(), !_botPlays);
    references.LevelCompleteMenu
        = &scene.CreateObject("LevelCompleteScreen").AddComponent<VictoryMenuScreen>(texts, _headless.LevelCompleteMenu());
    references.HeroicLevelCompleteMenu = &scene.CreateObject("HeroicLevelCompleteScreen")
                                              .AddComponent<ModeVictoryMenuScreen>(texts, _headless.HeroicLevelCompleteMenu(),
                                                                                   "GAMEPLAY_HEROIC_VICTORY_TITLE");
    references.IronLevelCompleteMenu = &scene.CreateObject("IronLevelCompleteScreen")
                                            .AddComponent<ModeVictoryMenuScreen>(texts, _headless.IronLevelCompleteMenu(),
                                                                                 "GAMEPLAY_IRON_VICTORY_TITLE");
    engine::Engine& engine = scene.GetEngine();
    auto tip = [&engine] {
        const LevelWorld* world = LevelWorld::Of(engine);
        return world != nullptr ? DefeatTipKey(world->App().Content().GetLevelTipsSettings(), world->Context().GetLevel())
                                : std::string {};
    };
    references.LevelDefeatMenu = &scene.CreateObject("LevelDefeatScreen")
                                      .AddComponent<DefeatMenuScreen>(texts, _headless.LevelDefeatMenu(), "GAMEPLAY_DEFEAT_TITLE", tip);
    references.MissionFailedMenu = &scene.CreateObject("MissionFailedScreen")
                                        .AddComponent<DefeatMenuScreen>(texts, _headless.MissionFailedMenu(),
                                                                        "GAMEPLAY_MISSION_FAILED_TITLE", tip);
}

} // namespace gridhold::frontend
