#include "frontend/WindowPresentation.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/input/BattlefieldInspectorFeed.h"
#include "game/input/DesktopInputHandler.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/GameplayReferences.h"

namespace gridhold::frontend {

void WindowPresentation::Build(engine::Scene& scene, GameplayReferences& references)
{
    _level.Build(scene, references);
    // Must follow the level's Build, which makes this scene's HUD. The feed below needs
    // references.Camera to be set.
    references.Input = &_level.Hud().GetHudObject().AddComponent<DesktopInputHandler>();
    scene.CreateObject("BattlefieldInspectorFeed").AddComponent<BattlefieldInspectorFeed>(*references.Camera);
}

} // namespace gridhold::frontend
