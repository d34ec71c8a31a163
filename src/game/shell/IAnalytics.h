#pragma once

#include "game/shell/ProgressionStatus.h"

#include <optional>
#include <string>

namespace gridhold {

// The game's analytics events. A progression is named by two parts: the campaign and the level
// with its mode and difficulty ("Level_2_Heroic_Hard"); a design event names a moment of play
// ("Start_Campaign_Hard").
class IAnalytics {
public:
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                  const std::string& progression02, std::optional<int> score) = 0;
    virtual void DesignEvent(const std::string& name) = 0;

protected:
    ~IAnalytics() = default;
};

} // namespace gridhold
