#pragma once

#include <string>

namespace gridhold {

namespace engine {
class Time;
}

class AppServices;
class CampaignGameContext;
class CampaignLevel;
class IInterstitialAds;
class IInterstitialListener;
class ISceneLoader;

// Leads the player out of the level: restart, exit to the level menu, exit after a victory.
// Each leave passes the advert gate first, which asks for an interstitial on every level but the
// first; the leave continues once the listener hears the advert's end.
class ExitGate {
public:
    struct Services {
        engine::Time& Time;
        IInterstitialAds& Ads;
        ISceneLoader& SceneLoader;
        AppServices& App;
    };

    ExitGate(Services services, IInterstitialListener& advertListener, const CampaignGameContext& context,
             const CampaignLevel& level)
        : _services(services), _advertListener(advertListener), _context(context), _level(level)
    {
    }

    void Restart();
    void Exit();
    void ExitAfterVictory();
    // The advert of the request with this tag has ended, shown or not.
    void ContinueLeaving(const std::string& tag);

private:
    void LeaveThroughAdvertGate(const std::string& tag);
    void ContinueRestart();
    void ContinueExit();
    void ContinueVictoryExit();
    // The level is the last of the campaign whose first completion ends with the epilogue.
    bool EndsEpilogueCampaign() const;

    Services _services;
    IInterstitialListener& _advertListener;
    const CampaignGameContext& _context;
    const CampaignLevel& _level;
};

} // namespace gridhold
