#pragma once

#include "content/json/ContentFile.h"
#include "content/scenes/LevelScene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace gridhold {

class Enemy;

// Reads level scenes from "<scenes folder>/<scene name>.json". A scene may name another in
// "Extends" and state only what differs (a Heroic or Iron scene over its Normal scene): objects
// merge field by field, everything else (arrays included) replaces what the base says.
class LevelSceneLoader {
public:
    using EnemyFinder = std::function<const Enemy*(std::string_view id)>;

    // Scene names are file names: letters, digits, '_' and '-' only, so that a name read from
    // content can never reach outside the scenes folder.
    static bool IsSceneName(std::string_view name);

    LevelSceneLoader(std::filesystem::path scenesFolder, EnemyFinder findEnemy);

    // The scene, or nothing when its file is missing or has problems; every problem found is
    // added to the file's list. Problems name files relative to the data folder ("scenes/...").
    std::unique_ptr<LevelScene> Load(std::string_view sceneName, std::vector<ContentProblem>& problems,
                                     std::vector<LocalizationKeyUse>& keyUses) const;

    const std::filesystem::path& ScenesFolder() const { return _scenesFolder; }

private:
    std::filesystem::path _scenesFolder;
    EnemyFinder _findEnemy;
};

} // namespace gridhold
