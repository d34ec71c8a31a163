#pragma once

#include "game/progress/SurvivalLevelResult.h"
#include "game/world/ProgressEnums.h"

#include <string>

namespace gridhold {

class SurvivalLevel;

// The progress of one survival level: its state and its result.
struct SurvivalLevelConfig {
    SurvivalLevelConfig() = default;
    // Opened when the level is opened at start, else closed.
    explicit SurvivalLevelConfig(const SurvivalLevel& level);
    SurvivalLevelConfig(const SurvivalLevel& level, LevelState state);

    SurvivalLevelResult& GetLevelResult() { return Result; }

    std::string Id;
    LevelState State = LevelState::Unknown;
    SurvivalLevelResult Result;

    bool operator==(const SurvivalLevelConfig&) const = default;
};

} // namespace gridhold
