/*
 * Gives each test object its own temporary copy of the shipped data to change, and loads the
 * original once for tests that only read.
 */
#include "content/ContentFolder.h"

#include "content/ContentDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace gridhold::testing {

ContentFolder::ContentFolder()
{
    std::random_device seed;
    // The random suffix keeps tests running at the same time apart.
    _path = std::filesystem::temp_directory_path() / ("gridhold-content-" + std::to_string(seed()));
    std::filesystem::copy(GRIDHOLD_DATA_SOURCE_DIR, _path, std::filesystem::copy_options::recursive);
}

ContentFolder::~ContentFolder()
{
    // With an error code the removal reports failure without throwing, which would end the program
    // in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void ContentFolder::Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const
{
    nlohmann::json document;
    {
        // The inner scope closes the file before Write truncates it.
        std::ifstream stream(_path / file);
        stream >> document;
    }
    edit(document);
    Write(file, document.dump(2));
}

void ContentFolder::Write(const std::string& file, const std::string& text) const
{
    std::filesystem::create_directories((_path / file).parent_path());
    // The temporary stream closes at the end of the statement, so a following Load reads the full
    // text.
    std::ofstream(_path / file, std::ios::binary | std::ios::trunc) << text;
}

void ContentFolder::Remove(const std::string& file) const
{
    std::filesystem::remove(_path / file);
}

const ContentDatabase& ShippedContent()
{
    static const ContentLoadResult result = ContentLoader::Load(GRIDHOLD_DATA_SOURCE_DIR);
    // ADD_FAILURE only records the failure, so the abort is what prevents dereferencing null.
    if (result.Content == nullptr) {
        ADD_FAILURE() << "the shipped data does not load: " << result.Problems.front().ToString();
        std::abort();
    }
    return *result.Content;
}

} // namespace gridhold::testing
