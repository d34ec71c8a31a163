/*
 * Builds a content database from a throwaway copy of the data folder, so a test can change the
 * data without touching the source files. The edits go into the copied files and the content
 * loader reads the result. The lookups hand out references into the database, so the TestContent
 * object must outlive their use.
 */
#include "TestContent.h"

#include "content/ContentLoader.h"
#include "content/levels/Bootstrap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace gridhold::test {
namespace {

// A reference cannot stand for a missing asset, so an unknown id records a failure that names it
// and then ends the whole test program.
template <typename TAsset>
const TAsset& Find(const AssetCollection<TAsset>& assets, std::string_view id)
{
    const TAsset* asset = assets.Find(id);
    if (asset == nullptr) {
        ADD_FAILURE() << "no " << assets.Description() << " named " << id;
        std::abort();
    }
    return *asset;
}

} // namespace

TestContent::TestContent(const std::vector<Edit>& edits)
{
    std::random_device seed;
    // The random number keeps test programs that run at the same time out of each other's copies.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gridhold-test-content-" + std::to_string(seed()));
    std::filesystem::copy(GRIDHOLD_DATA_SOURCE_DIR, folder, std::filesystem::copy_options::recursive);
    for (const Edit& edit : edits) {
        const std::filesystem::path file = folder / edit.File;
        nlohmann::json document = nlohmann::json::object();
        if (std::filesystem::exists(file)) {
            std::ifstream(file) >> document;
        }
        edit.Change(document);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << document.dump(2);
    }
    ContentLoadResult loaded = ContentLoader::Load(folder);
    // The result is in memory by now, so the folder goes before anything below can abort.
    std::filesystem::remove_all(folder);
    // A problem fails the test, yet the run goes on as long as there is content to work with.
    for (const ContentProblem& problem : loaded.Problems) {
        ADD_FAILURE() << problem.ToString();
    }
    if (loaded.Content == nullptr) {
        std::abort();
    }
    _content = std::move(loaded.Content);
    _content->CreateBootstrap().InitGameSettings();
}

TestContent::~TestContent() = default;

const CampaignInfo& TestContent::Campaign(std::string_view id) const
{
    return Find(_content->Campaigns(), id);
}

const CampaignLevel& TestContent::Level(std::string_view id) const
{
    return Find(_content->CampaignLevels(), id);
}

const Booster& TestContent::GetBooster(std::string_view id) const
{
    return Find(_content->Boosters(), id);
}

const Unit& TestContent::GetUnit(std::string_view id) const
{
    return Find(_content->Units(), id);
}

const Ability& TestContent::GetAbility(std::string_view id) const
{
    return Find(_content->Abilities(), id);
}

} // namespace gridhold::test
