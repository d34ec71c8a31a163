#pragma once

#include <string>

namespace gridhold {

// Scene changes behind the loader's gate, as a level asks for them when the player leaves it.
class ISceneLoader {
public:
    // Replaces every scene with this one; withLevelLoader passes through the intermediate
    // loader scene, showTip shows a loading tip.
    virtual void LoadLevel(const std::string& levelName, bool withLevelLoader, bool showTip) = 0;
    // A level's map scene, with the shared level scene loaded on top of it.
    virtual void LoadGameplayLevel(const std::string& levelName, const std::string& baseGameplay, bool showTip) = 0;

protected:
    ~ISceneLoader() = default;
};

} // namespace gridhold
