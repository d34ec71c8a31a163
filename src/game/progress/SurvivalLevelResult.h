#pragma once

namespace gridhold {

// Best score of one survival level.
struct SurvivalLevelResult {
    int Score = 0;

    bool operator==(const SurvivalLevelResult&) const = default;
};

} // namespace gridhold
