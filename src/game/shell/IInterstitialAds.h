#pragma once

#include <string>

namespace gridhold {

class IInterstitialListener;

// The interstitial adverts shown when the player leaves a level. Every request ends in one of
// the listener's two calls, either at once (no advert shown) or when the advert closes.
class IInterstitialAds {
public:
    // An empty placement means the default one.
    virtual void ShowInterstitial(IInterstitialListener& listener, const std::string& placement,
                                  const std::string& adsTag) = 0;
    // The next eligible request may show an advert again (a victory exit is never the skipped one).
    virtual void ResetTryFlag() = 0;

protected:
    ~IInterstitialAds() = default;
};

} // namespace gridhold
