#pragma once

#include "game/shell/ISceneLoader.h"

#include <string>
#include <vector>

namespace gridhold {

// Scene changes for headless runs: a run plays one level, so the requests are kept, not
// carried out. The simulator and tests read where the level wanted to go.
class HeadlessSceneLoader final : public ISceneLoader {
public:
    struct Request {
        // The map scene first and the base scene after it for a level; one name otherwise.
        std::vector<std::string> Scenes;
        bool WithLevelLoader = false;
        bool ShowTip = false;

        bool operator==(const Request&) const = default;
    };

    void LoadLevel(const std::string& levelName, bool withLevelLoader, bool showTip) override
    {
        _requests.push_back({{levelName}, withLevelLoader, showTip});
    }

    void LoadGameplayLevel(const std::string& levelName, const std::string& baseGameplay, bool showTip) override
    {
        _requests.push_back({{levelName, baseGameplay}, false, showTip});
    }

    const std::vector<Request>& Requests() const { return _requests; }

private:
    std::vector<Request> _requests;
};

} // namespace gridhold
