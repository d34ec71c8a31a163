#pragma once

#include "content/ContentDatabase.h"
#include "content/json/ContentProblem.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace gridhold {

struct ContentLoadResult {
    // Null whenever there is a problem: broken content is refused whole, never half-loaded
    // (but see LoadForChecking).
    std::unique_ptr<ContentDatabase> Content;
    std::vector<ContentProblem> Problems;
};

// Loads a data folder: one JSON file per asset, the asset's id its file name. Every file is
// read and every reference resolved before anything is judged, so one run reports every
// problem it can find. Bad input is reported, never thrown.
class ContentLoader {
public:
    static ContentLoadResult Load(const std::filesystem::path& dataFolder);
    // The same checks, but Content keeps whatever could be read even when there are problems
    // (references to assets that failed stay unset), so that checks built on the content can
    // still run and one run reports everything. Such content is never played. Null only
    // without a data folder.
    static ContentLoadResult LoadForChecking(const std::filesystem::path& dataFolder);

private:
    class LoadRun;
};

} // namespace gridhold
