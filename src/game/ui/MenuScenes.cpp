/*
 * Ties each menu scene's name to the function that builds it, so the scene manager can build the
 * scene when it is needed.
 */
#include "game/ui/MenuScenes.h"

#include "engine/scene/SceneManager.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIEndGameMenu.h"
#include "game/ui/UILevelsMenu.h"
#include "game/ui/UIMainMenu.h"

namespace gridhold {

void RegisterMenuScenes(engine::SceneManager& scenes, const MenuServices& services)
{
    // Each builder keeps its own copy of the services, but App inside is still a pointer and must
    // outlive them.
    scenes.RegisterBuilder(UIMainMenu::SceneName, [services](engine::Scene& scene) { UIMainMenu::Build(scene, services); });
    scenes.RegisterBuilder(UIEndGameMenu::SceneName, [services](engine::Scene& scene) { UIEndGameMenu::Build(scene, services); });
    scenes.RegisterBuilder(UILevelsMenu::SceneName, [services](engine::Scene& scene) { UILevelsMenu::Build(scene, services); });
}

} // namespace gridhold
