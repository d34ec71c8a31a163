#pragma once

namespace gridhold::engine {
class SceneManager;
}

namespace gridhold {

struct MenuServices;

// Registers the builders of the menu scenes: the main menu and the campaign's levels menu.
void RegisterMenuScenes(engine::SceneManager& scenes, const MenuServices& services);

} // namespace gridhold
