#pragma once

#include "game/ui/HeadlessPresentation.h"
#include "game/ui/IGameplayPresentation.h"

namespace gridhold {
class AbilityPanels;
class CloudControls;
class GameplayHud;
class SelectorManager;
}

namespace gridhold::engine {
class Localization;
}

namespace gridhold::frontend {

// What shows a level in the window: the drawn HUD with its drawn ability and booster panels (they
// keep the headless HUD's buttons, which a bot presses as it does headless), the drawn tower clouds (they
// keep the headless controls' rules and choices, so a bot may still press those), the drawn
// pause, new-enemy and result menus (over the headless ones), the markers of the open cloud and of the marked target, and the battlefield takes the
// desktop's input (the mouse as a finger, keys and the wheel).
class WindowPresentation final : public IGameplayPresentation {
public:
    // The texts the HUD shows; set before the first build.
    void SetTexts(const engine::Localization& texts) { _texts = &texts; }
    // With a bot at the controls nobody reads the new-enemy cards: they close themselves as
    // they do headless. Set before the first build.
    void SetBotPlays(bool botPlays) { _botPlays = botPlays; }
    void Build(engine::Scene& scene, GameplayReferences& references) override;

    HeadlessPresentation& Headless() { return _headless; }
    // The last built scene's markers, HUD, ability panels and clouds.
    SelectorManager& Selectors() const { return *_selectors; }
    GameplayHud& Hud() const { return *_hud; }
    AbilityPanels& Abilities() const { return *_abilities; }
    CloudControls& Clouds() const { return *_clouds; }

private:
    // The drawn pause, new-enemy and result menus, over the headless ones the simulator reads.
    void BuildMenus(engine::Scene& scene, GameplayReferences& references);

    HeadlessPresentation _headless;
    const engine::Localization* _texts = nullptr;
    bool _botPlays = false;
    SelectorManager* _selectors = nullptr;
    GameplayHud* _hud = nullptr;
    AbilityPanels* _abilities = nullptr;
    CloudControls* _clouds = nullptr;
};

} // namespace gridhold::frontend
