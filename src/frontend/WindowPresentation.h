#pragma once

#include "game/ui/HeadlessPresentation.h"
#include "game/ui/IGameplayPresentation.h"

namespace gridhold {
class CloudControls;
class SelectorManager;
}

namespace gridhold::frontend {

// What shows a level in the window: the tower clouds are drawn and tapped (they keep the
// headless controls' rules and choices, so a bot may still press those), the other headless
// pieces keep the HUD and the menus, the battlefield shows the markers of the open cloud and of
// the marked target, and the battlefield takes the desktop's input (the mouse as a finger, keys
// and the wheel).
class WindowPresentation final : public IGameplayPresentation {
public:
    void Build(engine::Scene& scene, GameplayReferences& references) override;

    HeadlessPresentation& Headless() { return _headless; }
    // The last built scene's markers and clouds.
    SelectorManager& Selectors() const { return *_selectors; }
    CloudControls& Clouds() const { return *_clouds; }

private:
    HeadlessPresentation _headless;
    SelectorManager* _selectors = nullptr;
    CloudControls* _clouds = nullptr;
};

} // namespace gridhold::frontend
