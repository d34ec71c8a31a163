#pragma once

#include "content/texts/SimpleTip.h"

#include <vector>

namespace gridhold {

// The loading-screen tips in their authored order.
class SimpleTipsSettings {
public:
    const std::vector<SimpleTip>& SimpleTips() const { return _simpleTips; }

private:
    friend class TipsLoader;

    std::vector<SimpleTip> _simpleTips;
};

} // namespace gridhold
