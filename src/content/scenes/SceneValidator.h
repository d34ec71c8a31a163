#pragma once

#include "content/json/ContentProblem.h"

#include <filesystem>
#include <vector>

namespace gridhold {

class ContentDatabase;

// Checks the level scenes of a data folder against its loaded content: every file under
// scenes/, and every scene a level names for each of its modes.
class SceneValidator {
public:
    // Adds every problem found; returns how many scenes were checked.
    static int Check(const std::filesystem::path& dataFolder, const ContentDatabase& content,
                     std::vector<ContentProblem>& problems);
};

} // namespace gridhold
