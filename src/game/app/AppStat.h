#pragma once

#include "game/app/LevelResult.h"

namespace gridhold {

// Usage statistics of the run. The result of the last level lives only as long as the
// application: the rate prompt reads it when the player is back on the campaign map.
class AppStat {
public:
    LevelResult LastResult() const { return _lastResult; }
    void SetLastResult(LevelResult result) { _lastResult = result; }

private:
    LevelResult _lastResult = LevelResult::None;
};

} // namespace gridhold
