/*
 * Calls the listener before ShowInterstitial returns, so callers must expect the answer inside
 * their request.
 */
#include "game/shell/NoAdNetwork.h"

#include "game/shell/IInterstitialListener.h"

namespace gridhold {

void NoAdNetwork::ShowInterstitial(IInterstitialListener& listener, const std::string&, const std::string& adsTag)
{
    listener.AdsFailed(adsTag);
}

} // namespace gridhold
