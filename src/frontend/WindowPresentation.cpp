#include "frontend/WindowPresentation.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "frontend/DesktopInputHandler.h"
#include "frontend/MarkedControls.h"
#include "game/input/SelectorsBuilder.h"
#include "game/input/BattlefieldInspectorFeed.h"
#include "game/ui/AbilityPanels.h"
#include "game/ui/CloudControls.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/GameplayReferences.h"
#include "game/ui/HeadlessControls.h"
#include "game/ui/HeadlessHud.h"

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
    scene.CreateObject("BattlefieldInspectorFeed").AddComponent<BattlefieldInspectorFeed>(*references.Camera);
}

} // namespace gridhold::frontend
