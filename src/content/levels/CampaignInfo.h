#pragma once

#include <string>
#include <vector>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

class CampaignLevel;
class Side;

// A campaign: its ordered levels and the player's side. Id is the name of its file and keys the
// campaign's progress in the save file.
class CampaignInfo {
public:
    const std::string& Id() const { return _id; }
    // First progression name of the analytics events.
    const std::string& CampaignName() const { return _campaignName; }
    const std::string& Icon() const { return _icon; }
    const Side* TargetSide() const { return _targetSide; }
    const std::vector<const CampaignLevel*>& Levels() const { return _levels; }
    // The final level; the loader guarantees every campaign has at least one level.
    const CampaignLevel* LastLevel() const { return _levels.empty() ? nullptr : _levels.back(); }
    bool LockedAtStart() const { return _lockedAtStart; }
    const CampaignInfo* CompleteCampaignToUnlock() const { return _completeCampaignToUnlock; }
    const std::string& CampaignCompleteTitleLocalizaionKey() const { return _campaignCompleteTitleLocalizaionKey; }
    const std::string& CampaignCompleteDescLocalizaionKey() const { return _campaignCompleteDescLocalizaionKey; }

    std::string CampaignCompleteTitleLocalized(const engine::Localization& localization) const;
    std::string CampaignCompleteMessageLocalized(const engine::Localization& localization) const;
    bool ContainsLevel(const CampaignLevel* level) const;

private:
    friend class LevelLoader;

    std::string _id;
    std::string _campaignName;
    std::string _icon;
    const Side* _targetSide = nullptr;
    std::vector<const CampaignLevel*> _levels;
    bool _lockedAtStart = false;
    const CampaignInfo* _completeCampaignToUnlock = nullptr;
    std::string _campaignCompleteTitleLocalizaionKey;
    std::string _campaignCompleteDescLocalizaionKey;
};

} // namespace gridhold
