#pragma once

#include "content/Enums.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace gridhold {

struct SimulationOptions;
struct SimulationResult;

// A stored run of a shipped level: one mode at the one difficulty golden runs use, played by the
// greedy bot from a fresh progress with seed 1; the full state hash every HashEvery steps and
// how the run ended. A change of the rules changes it, so stored runs catch the unintended ones.
struct GoldenRun {
    static constexpr int FormatVersion = 1;
    static constexpr long long HashEvery = 250;
    static constexpr DifficultyLevel Difficulty = DifficultyLevel::Normal;

    struct StepHash {
        long long Step = 0;
        // Sixteen hexadecimal digits.
        std::string Hash;

        bool operator==(const StepHash&) const = default;
    };

    std::string Level;
    LevelMode Mode = LevelMode::Normal;
    std::vector<StepHash> Hashes;
    // The simulator's result without its wall time, which no two runs share.
    nlohmann::ordered_json Result;

    // "<level>.<mode>.json"
    std::string FileName() const;
    // How the run is played; StepHashes is left for the player to set.
    SimulationOptions Options(const std::string& contentFolder) const;
    void SetResult(const SimulationResult& result);

    // Pretty JSON, one hash a line, so a changed run reads as a short diff.
    std::string ToJson() const;
    // Nothing, with the reason in `error`, for text that is not a golden run of this format.
    static std::optional<GoldenRun> FromJson(const std::string& text, std::string& error);

    // Empty when the runs agree; otherwise the first difference: the first step whose hash
    // differs (or that only one run reached), else the result's first differing field.
    static std::string FirstDifference(const GoldenRun& expected, const GoldenRun& actual);
};

} // namespace gridhold
