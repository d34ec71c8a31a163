#pragma once

#include "content/Enums.h"

#include <memory>
#include <vector>

namespace gridhold {

class EnemyWave;

// A level's wave lists per difficulty. Hard is the fallback of every difficulty without a list
// of its own.
class WavesSet {
public:
    using Waves = std::vector<std::unique_ptr<EnemyWave>>;

    WavesSet();
    WavesSet(WavesSet&&) noexcept;
    WavesSet& operator=(WavesSet&&) noexcept;
    ~WavesSet();

    bool OverrideEasy = false;
    Waves WavesEasy;
    bool OverrideNormal = false;
    Waves WavesNormal;
    Waves WavesHard;
    bool OverrideHardcore = false;
    Waves WavesHardcore;

    // The list a difficulty plays.
    Waves& GetResultWavesForDifficulty(DifficultyLevel difficultyLevel);
    // The list stored for a difficulty, whether it is played or not.
    Waves& GetEditableWavesForDifficulty(DifficultyLevel difficultyLevel);
    bool IsModeOverriden(DifficultyLevel difficultyLevel) const;
};

} // namespace gridhold
