#pragma once

#include <string>

namespace gridhold {

class CampaignLevel;
class LevelTipsSettings;

// The text key of the tip the defeat menu offers after losing `level`: the first special tip
// about that level (tips about one level weigh alike, so the first in the list wins); empty
// when no tip fits.
std::string DefeatTipKey(const LevelTipsSettings& tips, const CampaignLevel* level);

} // namespace gridhold
