#pragma once

#include "game/ui/GameplayPresentation.h"
#include "game/ui/IGameplayPresentation.h"

namespace gridhold::frontend {

// What shows a level in the window: the level's interface as every run builds it, with the
// desktop's input on the battlefield (the mouse as a finger, keys and the wheel) and the
// battlefield's cells, towers and map objects listed for the interface inspector.
class WindowPresentation final : public IGameplayPresentation {
public:
    void Build(engine::Scene& scene, GameplayReferences& references) override;
    // With a bot at the controls nobody reads the new-enemy cards: they close themselves as
    // they do headless. Set before the first build.
    void SetBotPlays(bool botPlays) { _level.SetPersonReadsCards(!botPlays); }

    // The interface of the last built scene.
    GameplayPresentation& Level() { return _level; }

private:
    GameplayPresentation _level;
};

} // namespace gridhold::frontend
