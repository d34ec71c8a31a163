#pragma once

#include "content/scenes/SceneEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace gridhold {

class Enemy;

// Identical enemies sent down one path at a fixed interval.
struct EnemyGroupData {
    const gridhold::Enemy* Enemy = nullptr;
    std::string Path;
    float StartTime = 0.0f;
    float Delta = 2.0f;
    int Count = 10;
    std::optional<float> CustomSpeed;
    // Path of the troops the group's carriers drop; empty when they drop none.
    std::string DropPath;
};

struct EnemyWaveData {
    float DeltaTimeSinceLastWave = 3.0f;
    bool HasBriefing = false;
    float BriefingDelay = 0.0f;
    std::string BriefingLocalizationKey;
    // Run in this order when the wave starts.
    std::vector<WaveStartOperation> OnStartCustomEvents;
    std::vector<EnemyGroupData> Groups;
};

// The wave lists per difficulty; Hard is the fallback of every difficulty without its own.
struct WavesSetData {
    bool OverrideEasy = false;
    std::vector<EnemyWaveData> WavesEasy;
    bool OverrideNormal = false;
    std::vector<EnemyWaveData> WavesNormal;
    std::vector<EnemyWaveData> WavesHard;
    bool OverrideHardcore = false;
    std::vector<EnemyWaveData> WavesHardcore;
};

} // namespace gridhold
