#pragma once

#include "content/levels/Level.h"

#include <vector>

namespace gridhold {

class SurvivalLevel final : public Level {
public:
    // Survival levels opened when this one is completed.
    const std::vector<const SurvivalLevel*>& ChildLevels() const { return _childLevels; }

private:
    friend class LevelLoader;

    std::vector<const SurvivalLevel*> _childLevels;
};

} // namespace gridhold
