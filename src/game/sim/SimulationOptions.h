#pragma once

#include "content/Enums.h"
#include "game/world/ProgressEnums.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace gridhold {

class SimulationObserver;

// How one headless run of a level is played.
struct SimulationOptions {
    std::string LevelId;
    LevelMode Mode = LevelMode::Normal;
    DifficultyLevel Difficulty = DifficultyLevel::Normal;
    CampaignMode Campaign = CampaignMode::Normal;
    // Who plays: "none" builds nothing and lets the waves walk in.
    std::string Bot = "none";
    std::uint64_t Seed = 1;
    // The game's configuration.
    std::filesystem::path ContentFolder = "data";
    // The interface's language, a code of the content's languages; the content's first when empty.
    // Captions size the buttons, so a tap at a screen point may land elsewhere in another.
    std::string Language;
    // Where the progress and preferences live; a fresh temporary folder when absent.
    std::optional<std::filesystem::path> DataFolder;
    // Game seconds after which an unfinished level ends in a time-out.
    double MaxSeconds = 3600.0;
    // A person reads the new-enemy cards and closes them (a replay of a person's game); else a
    // card closes itself after a second of real time.
    bool PersonReadsCards = false;
    // The battlefield also takes the desktop's camera keys and wheel, as in the window (a replay
    // of a window's game); else the phone's touch input only.
    bool DesktopInput = false;
    // Print one line per game event as it happens.
    bool Events = false;
    // With a positive HashEvery, StepHashes hears the full state hash every that many fixed steps.
    long long HashEvery = 0;
    std::function<void(long long step, std::uint64_t hash)> StepHashes;
    // Watches or drives the run frame by frame (recording or replaying a game, a monkey); may be null.
    SimulationObserver* Observer = nullptr;
};

} // namespace gridhold
