#pragma once

#include "content/texts/SpecialTip.h"

namespace gridhold {

class CampaignLevel;

// A special tip about one level, offered after a defeat on it.
class LevelTip final : public SpecialTip {
public:
    const CampaignLevel* TargetLevel() const { return _targetLevel; }

private:
    friend class TipsLoader;

    const CampaignLevel* _targetLevel = nullptr;
};

} // namespace gridhold
