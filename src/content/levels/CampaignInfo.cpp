/*
 * Translates the campaign's completion texts on each call and tests whether a level belongs to it.
 */
#include "content/levels/CampaignInfo.h"

#include "engine/i18n/Localization.h"

#include <algorithm>

namespace gridhold {

std::string CampaignInfo::CampaignCompleteTitleLocalized(const engine::Localization& localization) const
{
    return localization.Translate(_campaignCompleteTitleLocalizaionKey);
}

std::string CampaignInfo::CampaignCompleteMessageLocalized(const engine::Localization& localization) const
{
    return localization.Translate(_campaignCompleteDescLocalizaionKey);
}

// Compares addresses, so a different object with equal data does not count as contained.
bool CampaignInfo::ContainsLevel(const CampaignLevel* level) const
{
    return std::find(_levels.begin(), _levels.end(), level) != _levels.end();
}

} // namespace gridhold
