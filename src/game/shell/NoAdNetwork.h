#pragma once

#include "game/shell/IInterstitialAds.h"

namespace gridhold {

// The adverts when no ad network is configured (headless runs, builds without an ad SDK): every
// request fails at once, so whoever asked goes on as after an advert.
class NoAdNetwork final : public IInterstitialAds {
public:
    void ShowInterstitial(IInterstitialListener& listener, const std::string& placement, const std::string& adsTag) override;
    // Without a network there is no alternation to reset.
    void ResetTryFlag() override {}
};

} // namespace gridhold
