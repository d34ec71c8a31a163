#pragma once

#include "content/ContentLoader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace gridhold::testing {

// A private copy of the shipped data folder that a test may break, removed afterwards.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const;
    void Write(const std::string& file, const std::string& text) const;
    void Remove(const std::string& file) const;
    ContentLoadResult Load() const { return ContentLoader::Load(_path); }

private:
    std::filesystem::path _path;
};

// The shipped data, loaded once for all tests that only read it.
const ContentDatabase& ShippedContent();

} // namespace gridhold::testing
