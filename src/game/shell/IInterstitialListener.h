#pragma once

#include <string>

namespace gridhold {

// Hears how an interstitial advert request ended. Both calls carry the tag of the request.
class IInterstitialListener {
public:
    virtual void AdsComplete(const std::string& showTag) = 0;
    virtual void AdsFailed(const std::string& tag) = 0;

protected:
    ~IInterstitialListener() = default;
};

} // namespace gridhold
