#pragma once

#include "game/shell/LevelResult.h"

namespace gridhold {

// Usage statistics of the run. The result of the last level lives only as long as the process:
// the rate prompt reads it when the player is back on the campaign map.
class AppStat {
public:
    static LevelResult LastResult() { return s_lastResult; }
    static void SetLastResult(LevelResult result) { s_lastResult = result; }

private:
    static inline LevelResult s_lastResult = LevelResult::None;
};

} // namespace gridhold
