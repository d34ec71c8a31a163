/*
 * Starts a level's record from its content: the shorter constructor picks the state and delegates,
 * and the score stays 0.
 */
#include "game/progress/SurvivalLevelConfig.h"

#include "content/levels/SurvivalLevel.h"

namespace gridhold {

SurvivalLevelConfig::SurvivalLevelConfig(const SurvivalLevel& level)
    : SurvivalLevelConfig(level, level.IsLevelOpenedAtStart() ? LevelState::Opened : LevelState::Closed)
{
}

SurvivalLevelConfig::SurvivalLevelConfig(const SurvivalLevel& level, LevelState state) : Id(level.Id()), State(state)
{
}

} // namespace gridhold
