/*
 * Checks a data folder's scene files and the scene names that levels give, gathering problems in a
 * local list before handing them on. Check lists the files, loads each well-named one to collect
 * its problems and the localization keys it uses, then tests the levels' names against that same
 * list. The key check comes after the loads because they fill its input. The list must be sorted,
 * since names are looked up by binary search.
 */
#include "content/scenes/SceneValidator.h"

#include "content/ContentDatabase.h"
#include "content/scenes/LevelSceneLoader.h"
#include "content/texts/StringTableLoader.h"

#include <algorithm>
#include <set>
#include <string>
#include <system_error>

namespace gridhold {
namespace {

struct NamedScene {
    std::string File;
    std::string Pointer;
    std::string Scene;
};

// Where each level names its scenes; modes without a name of their own derive one.
std::vector<NamedScene> ScenesNamedByLevels(const ContentDatabase& content)
{
    // Campaign levels give three entries each and survival levels one. File and Pointer locate the
    // field to blame, even when the name was derived because that field is absent.
    std::vector<NamedScene> named;
    for (const auto& level : content.CampaignLevels().All()) {
        const std::string file = "levels/" + level->Id() + ".json";
        named.push_back({file, "/SceneName", level->GetSceneName(LevelMode::Normal)});
        named.push_back({file, "/HeroicModeSceneName", level->GetSceneName(LevelMode::Heroic)});
        named.push_back({file, "/IronModeSceneName", level->GetSceneName(LevelMode::Iron)});
    }
    for (const auto& level : content.SurvivalLevels().All()) {
        named.push_back({"survival/" + level->Id() + ".json", "/SceneName", level->SceneName()});
    }
    return named;
}

std::vector<std::string> SceneFiles(const std::filesystem::path& folder, std::vector<ContentProblem>& problems)
{
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder adds no problem of its own; with an empty list, each well-formed scene name
    // of a level is then reported as missing.
    if (!std::filesystem::is_directory(folder, error)) {
        return names;
    }
    // The error_code overloads keep a failed listing from throwing. A failure ends the loop, and
    // the names gathered so far are still returned.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".json" && entry->is_regular_file(error)) {
            names.push_back(entry->path().stem().string());
        }
    }
    if (error) {
        problems.push_back({"scenes/", "", "expected a readable folder, found an error (" + error.message() + ")"});
    }
    // Directory order is unspecified, so sorting gives reports a stable order and makes the binary
    // search in Check valid.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

int SceneValidator::Check(const std::filesystem::path& dataFolder, const ContentDatabase& content, std::vector<ContentProblem>& problems)
{
    const std::filesystem::path folder = dataFolder / "scenes";
    const LevelSceneLoader loader(folder, [&content](std::string_view id) { return content.Enemies().Find(id); });
    std::vector<LocalizationKeyUse> keyUses;
    std::vector<ContentProblem> found;

    const std::vector<std::string> files = SceneFiles(folder, found);
    for (const std::string& name : files) {
        // A badly named file is reported and not loaded, yet it stays in the list and counts in
        // the returned total.
        if (!LevelSceneLoader::IsSceneName(name)) {
            found.push_back({"scenes/" + name + ".json", "", "expected a file name of letters, digits, '_' and '-'"});
            continue;
        }
        loader.Load(name, found, keyUses);
    }
    for (const NamedScene& named : ScenesNamedByLevels(content)) {
        // A malformed name gets only this problem; the search for its file is skipped.
        if (!LevelSceneLoader::IsSceneName(named.Scene)) {
            found.push_back({named.File, named.Pointer,
                             "expected a scene name of letters, digits, '_' and '-', found \"" + named.Scene + "\""});
        } else if (!std::binary_search(files.begin(), files.end(), named.Scene)) {
            found.push_back({named.File, named.Pointer, "expected a scene under scenes/, found \"" + named.Scene + "\" missing"});
        }
    }
    StringTableLoader::CheckKeys(content.StringTables(), keyUses, found);

    // A Heroic scene repeats the problems of the scene it extends; each is told once.
    std::set<std::string> told;
    for (ContentProblem& problem : found) {
        // The whole printed problem is the key, so the same fault at another place or with another
        // text is kept. The first copy wins and the order stays. Problems the caller already had
        // are not compared.
        if (told.insert(problem.ToString()).second) {
            problems.push_back(std::move(problem));
        }
    }
    return static_cast<int>(files.size());
}

} // namespace gridhold
