/*
 * Creates a separate scene object for each interface piece and remembers its component for the
 * accessors.
 */
#include "game/ui/HeadlessPresentation.h"

#include "engine/scene/Scene.h"
#include "game/ui/GameplayReferences.h"
#include "game/ui/HeadlessCompleteMenu.h"
#include "game/ui/HeadlessControls.h"
#include "game/ui/HeadlessDefeatMenu.h"
#include "game/ui/HeadlessHud.h"
#include "game/ui/HeadlessModeCompleteMenu.h"
#include "game/ui/HeadlessNewEnemyMenu.h"
#include "game/ui/HeadlessPauseMenu.h"

namespace gridhold {

void HeadlessPresentation::Build(engine::Scene& scene, GameplayReferences& references)
{
    // These pointers do not own the components. The accessors dereference them unchecked, so Build
    // must run before the first access, and a second Build replaces all nine.
    _hud = &scene.CreateObject("HUD").AddComponent<HeadlessHud>();
    _controls = &scene.CreateObject("Controls").AddComponent<HeadlessControls>();
    _pauseMenu = &scene.CreateObject("PauseMenu").AddComponent<HeadlessPauseMenu>();
    // Built with the default argument, the card closes itself; SetClosesItself(false) has to come
    // before Show to prevent that, because Show is where the flag is read.
    _newEnemyMenu = &scene.CreateObject("NewEnemyMenu").AddComponent<HeadlessNewEnemyMenu>();
    _levelCompleteMenu = &scene.CreateObject("LevelCompleteMenu").AddComponent<HeadlessCompleteMenu>();
    // Heroic and Iron share a class but not an instance, so each keeps its own figures and exit
    // event.
    _heroicLevelCompleteMenu = &scene.CreateObject("HeroicLevelCompleteMenu").AddComponent<HeadlessModeCompleteMenu>();
    _ironLevelCompleteMenu = &scene.CreateObject("IronLevelCompleteMenu").AddComponent<HeadlessModeCompleteMenu>();
    _levelDefeatMenu = &scene.CreateObject("LevelDefeatMenu").AddComponent<HeadlessDefeatMenu>();
    _missionFailedMenu = &scene.CreateObject("MissionFailedMenu").AddComponent<HeadlessDefeatMenu>();

    references.Hud = _hud;
    references.Controls = _controls;
    references.PauseMenu = _pauseMenu;
    references.NewEnemyMenu = _newEnemyMenu;
    references.LevelCompleteMenu = _levelCompleteMenu;
    references.HeroicLevelCompleteMenu = _heroicLevelCompleteMenu;
    references.IronLevelCompleteMenu = _ironLevelCompleteMenu;
    references.LevelDefeatMenu = _levelDefeatMenu;
    references.MissionFailedMenu = _missionFailedMenu;
}

} // namespace gridhold
