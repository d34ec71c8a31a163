/*
 * Picks the wave list of a difficulty: its own when its override is on, the hard one otherwise.
 * Both getters return references into the set, so edits through them change it.
 */
#include "game/waves/WavesSet.h"

#include "game/waves/EnemyWave.h"

namespace gridhold {

// These are defined here, where EnemyWave is complete, because destroying the unique_ptr lists
// needs the full type.
WavesSet::WavesSet() = default;
WavesSet::WavesSet(WavesSet&&) noexcept = default;
WavesSet& WavesSet::operator=(WavesSet&&) noexcept = default;
WavesSet::~WavesSet() = default;

WavesSet::Waves& WavesSet::GetResultWavesForDifficulty(DifficultyLevel difficultyLevel)
{
    // With OverrideEasy false, Easy plays WavesHard even if WavesEasy holds waves.
    return IsModeOverriden(difficultyLevel) ? GetEditableWavesForDifficulty(difficultyLevel) : WavesHard;
}

WavesSet::Waves& WavesSet::GetEditableWavesForDifficulty(DifficultyLevel difficultyLevel)
{
    switch (difficultyLevel) {
    case DifficultyLevel::Easy: return WavesEasy;
    case DifficultyLevel::Normal: return WavesNormal;
    case DifficultyLevel::Hardcore: return WavesHardcore;
    case DifficultyLevel::Hard: break;
    }
    return WavesHard;
}

bool WavesSet::IsModeOverriden(DifficultyLevel difficultyLevel) const
{
    switch (difficultyLevel) {
    case DifficultyLevel::Easy: return OverrideEasy;
    case DifficultyLevel::Normal: return OverrideNormal;
    case DifficultyLevel::Hard: return true;
    case DifficultyLevel::Hardcore: return OverrideHardcore;
    }
    return false;
}

} // namespace gridhold
