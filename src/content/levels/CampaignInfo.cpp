#include "content/levels/CampaignInfo.h"

#include "engine/i18n/Localization.h"

#include <algorithm>

namespace gridhold {

std::string CampaignInfo::CampaignCompleteTitleLocalized() const
{
    return engine::Localization::Instance().Translate(_campaignCompleteTitleLocalizaionKey);
}

std::string CampaignInfo::CampaignCompleteMessageLocalized() const
{
    return engine::Localization::Instance().Translate(_campaignCompleteDescLocalizaionKey);
}

bool CampaignInfo::ContainsLevel(const CampaignLevel* level) const
{
    return std::find(_levels.begin(), _levels.end(), level) != _levels.end();
}

} // namespace gridhold
