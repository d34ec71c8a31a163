#pragma once

#include "game/replay/GoldenRun.h"

#include <string>
#include <vector>

namespace gridhold {

class ContentDatabase;

// The golden runs of a content: every campaign level in every mode.
class GoldenRuns {
public:
    // Not yet played, in the content's order of levels, then modes.
    static std::vector<GoldenRun> Of(const ContentDatabase& content);

    // Plays every run on `jobs` threads at most and fills in its hashes and result. Returns one
    // text per run: empty when it was played, else why it could not start.
    static std::vector<std::string> Play(std::vector<GoldenRun>& runs, const std::string& contentFolder, int jobs);
};

} // namespace gridhold
