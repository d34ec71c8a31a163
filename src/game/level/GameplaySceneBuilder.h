#pragma once

#include "game/common/TemplateLibrary.h"

namespace gridhold::engine {
class Scene;
class SceneManager;
}

namespace gridhold {

class ContentDatabase;
class FXManager;
class IAnalytics;
class IGameplayPresentation;
class IInterstitialAds;
class ISceneLoader;
struct LevelScene;

// Assembles a level for the scene manager: the level's own scene, built from its scene file
// (battlefield, scenario, camera start), and the shared "Gameplay" scene loaded on top of it
// (the level controller with the units registry and pools, the abilities and boosters, the
// effects, the battlefield camera and the presentation). Both are registered as scene builders,
// so a level loads by name like any scene. The builder must outlive the scenes it builds.
class GameplaySceneBuilder {
public:
    static constexpr const char* SceneName = "Gameplay";

    // The services that outlive the level.
    struct Services {
        ISceneLoader& SceneLoader;
        IInterstitialAds& Ads;
        IAnalytics& Analytics;
    };

    GameplaySceneBuilder(const ContentDatabase& content, const LevelScene& levelScene, IGameplayPresentation& presentation,
                         Services services);
    GameplaySceneBuilder(const GameplaySceneBuilder&) = delete;
    GameplaySceneBuilder& operator=(const GameplaySceneBuilder&) = delete;

    // The level's scene under its name, and the shared scene as "Gameplay".
    void Register(engine::SceneManager& scenes) const;

private:
    void BuildLevelScene(engine::Scene& scene) const;
    void BuildGameplayScene(engine::Scene& scene) const;
    // A particle system for every effect the level's content names, and the money tags.
    FXManager& BuildEffects(engine::Scene& scene) const;

    const ContentDatabase& _content;
    const LevelScene& _levelScene;
    IGameplayPresentation& _presentation;
    Services _services;
    // What the pools and the effects spawn from.
    TemplateLibrary _templates;
    engine::Template _moneyTag;
    engine::Template _bonusMoneyTag;
};

} // namespace gridhold
