#include "game/ui/DefeatTip.h"

#include "content/texts/LevelTip.h"
#include "content/texts/LevelTipsSettings.h"

namespace gridhold {

std::string DefeatTipKey(const LevelTipsSettings& tips, const CampaignLevel* level)
{
    if (level == nullptr) {
        return {};
    }
    for (const auto& tip : tips.SpecialTips()) {
        const auto* levelTip = dynamic_cast<const LevelTip*>(tip.get());
        if (levelTip != nullptr && levelTip->TargetLevel() == level && !levelTip->TextLocalizationKeys().empty()) {
            return levelTip->TextLocalizationKeys().front();
        }
    }
    return {};
}

} // namespace gridhold
