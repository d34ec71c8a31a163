#pragma once

#include <cstdint>
#include <string>

namespace gridhold {

// How a headless run ended, as the simulator prints it.
struct SimulationResult {
    std::string Level;
    std::string Mode;
    std::string Difficulty;
    // "Victory", "Defeat", "MissionFailed" or "Timeout".
    std::string Result;
    int Lives = 0;
    int Money = 0;
    // The wave being played or last played, counted from 1; 0 before the first one starts.
    int Wave = 0;
    int TotalWaves = 0;
    int EnemiesKilled = 0;
    int EnemiesReachedBase = 0;
    int AbilitiesUsed = 0;
    int BoostersUsed = 0;
    // What the victory menu reported: 0 unless the level was won.
    int Stars = 0;
    int ResearchPointsEarned = 0;
    int CoinsEarned = 0;
    std::int64_t Steps = 0;
    double SimSeconds = 0.0;
    double WallMs = 0.0;
    std::string StateHash;

    // One JSON object on one line, fields in the order above.
    std::string ToJson() const;
};

} // namespace gridhold
