#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace gridhold::engine {
class Scene;
}

namespace gridhold {

// The start-up scene: the game's name on a plain screen for a short while, then the first scenes
// (all but the last added, the last replacing everything) behind the loader's gate.
class Apploader : public engine::Component {
public:
    static constexpr const char* SceneName = "Splash";
    static constexpr float SplashTimeout = 2.0f;

    explicit Apploader(std::vector<std::string> scenesToLoad) : _scenesToLoad(std::move(scenesToLoad)) {}

    // Builds the splash screen and its loader in the scene.
    static Apploader& Build(engine::Scene& scene, std::vector<std::string> scenesToLoad);

protected:
    void OnStart() override;

private:
    engine::Routine LoadFirstScenes();

    std::vector<std::string> _scenesToLoad;
};

} // namespace gridhold
