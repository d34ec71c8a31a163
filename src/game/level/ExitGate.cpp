#include "game/level/ExitGate.h"

#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "engine/core/Time.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/shell/IInterstitialAds.h"
#include "game/shell/ISceneLoader.h"
#include "game/world/CampaignGameContext.h"

namespace gridhold {
namespace {

// Leaving the first level never shows an advert: a new player has not settled in yet.
constexpr const char* AdvertFreeLevel = "Level_01_Alliance";
// Winning this campaign's last level the first time shows the epilogue.
constexpr const char* EpilogueCampaign = "Alliance";
constexpr const char* EpilogueShownFlag = "AllianceEpilogueShown";

// These strings do double duty: they go to the advert service with the request, and
// ContinueLeaving picks the way out by comparing against them. They must stay distinct.
constexpr const char* RestartTag = "levelRestart";
constexpr const char* ExitTag = "levelExit";
constexpr const char* VictoryExitTag = "levelCompleteVictory";

constexpr const char* GameplaySceneName = "Gameplay";
constexpr const char* LevelsMenuSceneName = "LevelsMenu";
constexpr const char* EpilogueSceneName = "EndCampaign";

} // namespace

void ExitGate::Restart()
{
    // The time scale belongs to a shared service, not to the level, so a paused or sped-up level
    // would pass it on to the next scene.
    _services.Time.SetTimeScale(1.0f);
    LeaveThroughAdvertGate(RestartTag);
}

void ExitGate::Exit()
{
    _services.Time.SetTimeScale(1.0f);
    LeaveThroughAdvertGate(ExitTag);
}

void ExitGate::ExitAfterVictory()
{
    _services.Time.SetTimeScale(1.0f);
    _services.Ads.ResetTryFlag();
    LeaveThroughAdvertGate(VictoryExitTag);
}

// On the advert-free level the scene load starts straight away. On others this returns after
// making the request, with the listener and the tag handed over.
void ExitGate::LeaveThroughAdvertGate(const std::string& tag)
{
    if (_level.Id() != AdvertFreeLevel) {
        _services.Ads.ShowInterstitial(_advertListener, "", tag);
    } else {
        ContinueLeaving(tag);
    }
}

// Tags are compared by content, and one that is neither victory nor restart counts as a plain
// exit.
void ExitGate::ContinueLeaving(const std::string& tag)
{
    if (tag == VictoryExitTag) {
        ContinueVictoryExit();
    } else if (tag == RestartTag) {
        ContinueRestart();
    } else {
        ContinueExit();
    }
}

void ExitGate::ContinueRestart()
{
    // The scene name depends on the level mode, so a restart stays in the mode being played.
    const std::string& scene = _level.GetSceneName(_context.GetLevelMode());
    _services.SceneLoader.LoadGameplayLevel(scene, GameplaySceneName, true);
}

void ExitGate::ContinueExit()
{
    _services.SceneLoader.LoadLevel(LevelsMenuSceneName, false, true);
}

bool ExitGate::EndsEpilogueCampaign() const
{
    const CampaignInfo* campaign = _context.GetCampaign();
    return campaign != nullptr && campaign->Id() == EpilogueCampaign && campaign->LastLevel() == &_level;
}

void ExitGate::ContinueVictoryExit()
{
    CampaignStateUtility campaignState(_services.App.GetCampaignProgress(_context));
    if (EndsEpilogueCampaign() && !campaignState.GetBool(EpilogueShownFlag, false)) {
        campaignState.SetBool(EpilogueShownFlag, true);
        _services.SceneLoader.LoadLevel(EpilogueSceneName, false, false);
    } else {
        _services.SceneLoader.LoadLevel(LevelsMenuSceneName, false, true);
    }
}

} // namespace gridhold
