#pragma once

#include "engine/scene/Component.h"
#include "game/shell/ISceneLoader.h"

#include <string>
#include <vector>

namespace gridhold::engine {
class Engine;
class Localization;
}

namespace gridhold {

class ISceneHost;
class SimpleTipsRotation;
class UILoaderController;
class UILoaderTip;

// Moves the player between scenes: every change closes the gate (with a loading tip when asked),
// replaces the scenes while it is closed, keeps a tip up for at least TransitionTime, sets the
// time scale back to 1 (a level may have left it paused) and opens the gate. It lives in the
// persistent scene for the whole run. While it works, InProgress is set and the menus' buttons
// only play their click. A change asked for while another runs waits for it.
class SceneLoader final : public engine::Component, public ISceneLoader {
public:
    // The least time a tip is on screen, counted from the moment the scenes start loading.
    static constexpr float TransitionTime = 1.5f;
    static constexpr const char* ObjectName = "SceneLoader";

    // The engine's loader, made with its gate in the persistent scene when there is none.
    static SceneLoader& Instance(engine::Engine& engine);
    // The engine's loader if there is one.
    static SceneLoader* Find(engine::Engine& engine);

    // Who builds the scenes; the engine's registered scene builders when none is set.
    void SetHost(ISceneHost* host) { _host = host; }
    // Where the loading tips come from (none: no tip is shown).
    void SetTips(SimpleTipsRotation* tips, const engine::Localization* texts);

    // The first scenes of the run: all but the last are added, the last replaces everything.
    void LoadLevels(std::vector<std::string> names);
    // There is no intermediate loader scene: withLevelLoader changes nothing.
    void LoadLevel(const std::string& levelName, bool withLevelLoader, bool showTip) override;
    void LoadGameplayLevel(const std::string& levelName, const std::string& baseGameplay, bool showTip) override;

    bool InProgress() const { return _inProgress; }
    float Progress() const { return _progress; }
    UILoaderController& Gate() const { return *_gate; }
    UILoaderTip& Tip() const { return *_tip; }

protected:
    void OnCreate() override;

private:
    struct Request {
        std::vector<std::string> Scenes;
        bool ShowTip = false;
    };

    void Enqueue(Request request);
    engine::Routine Load(Request request);
    void Replace(const std::vector<std::string>& names);

    UILoaderController* _gate = nullptr;
    UILoaderTip* _tip = nullptr;
    ISceneHost* _host = nullptr;
    std::vector<Request> _waiting;
    bool _inProgress = false;
    float _progress = 0.0f;
};

} // namespace gridhold
