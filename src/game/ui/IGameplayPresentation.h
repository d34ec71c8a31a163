#pragma once

namespace gridhold::engine {
class Scene;
}

namespace gridhold {

struct GameplayReferences;

// Builds what shows a level and takes the player's presses in the shared level scene: the HUD,
// the battlefield menus and markers, and the level's menus. Every run builds the same interface;
// a window adds what only a window has (its input devices, the inspector's battlefield entries).
class IGameplayPresentation {
public:
    // Creates the interface objects in the scene and points the references at them.
    virtual void Build(engine::Scene& scene, GameplayReferences& references) = 0;

protected:
    ~IGameplayPresentation() = default;
};

} // namespace gridhold
