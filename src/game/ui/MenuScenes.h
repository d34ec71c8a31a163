#pragma once

namespace gridhold::engine {
class SceneManager;
}

namespace gridhold {

struct MenuServices;

// Registers the builders of the menu scenes: the main menu, the campaign's levels menu and the epilogue.
void RegisterMenuScenes(engine::SceneManager& scenes, const MenuServices& services);

} // namespace gridhold
