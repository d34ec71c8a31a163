#pragma once

#include "game/shell/ProgressionStatus.h"

#include <optional>
#include <string>

namespace gridhold {

// The analytics events of a level. A progression is named by two parts: the campaign and the
// level with its mode and difficulty ("Level_2_Heroic_Hard").
class IAnalytics {
public:
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                  const std::string& progression02, std::optional<int> score) = 0;

protected:
    ~IAnalytics() = default;
};

} // namespace gridhold
