#pragma once

#include "content/texts/SpecialTip.h"

#include <memory>
#include <vector>

namespace gridhold {

// The special tips of the defeat menu, of any kind, in list order.
class LevelTipsSettings {
public:
    const std::vector<std::unique_ptr<SpecialTip>>& SpecialTips() const { return _specialTips; }

private:
    friend class TipsLoader;

    std::vector<std::unique_ptr<SpecialTip>> _specialTips;
};

} // namespace gridhold
