#pragma once

#include "game/ui/MenuServices.h"

namespace gridhold::engine {
class Scene;
}

namespace gridhold {

class UICampaignEndScreen;

// The epilogue scene shown once after the last level of a campaign is first won: the pages of
// the context's campaign, then its map.
class UIEndGameMenu {
public:
    static constexpr const char* SceneName = "EndCampaign";
    // Pages are the texts "EPILOGUE_<campaign id in capitals>_1", "_2" ... for as long as they exist.
    static UICampaignEndScreen& Build(engine::Scene& scene, const MenuServices& services);
};

} // namespace gridhold
