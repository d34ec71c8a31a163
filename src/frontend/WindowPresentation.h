#pragma once

#include "game/ui/HeadlessPresentation.h"
#include "game/ui/IGameplayPresentation.h"

namespace gridhold {
class SelectorManager;
}

namespace gridhold::frontend {

// What shows a level in the window until its interface exists: the headless pieces keep the HUD
// and the menus (a bot presses them as it does headless), the battlefield shows the markers of
// the open cloud and of the marked target, and the battlefield takes the desktop's input (the
// mouse as a finger, keys and the wheel).
class WindowPresentation final : public IGameplayPresentation {
public:
    void Build(engine::Scene& scene, GameplayReferences& references) override;

    HeadlessPresentation& Headless() { return _headless; }
    // The last built scene's markers.
    SelectorManager& Selectors() const { return *_selectors; }

private:
    HeadlessPresentation _headless;
    SelectorManager* _selectors = nullptr;
};

} // namespace gridhold::frontend
