/*
 * Keeps one shared level context in a static pointer, taking the one a caller installs or building
 * one from the first configured campaign.
 */
#include "game/level/Game.h"

#include "content/levels/LevelSettings.h"
#include "engine/core/Log.h"
#include "game/level/CampaignGameContext.h"

#include <utility>

namespace gridhold {
namespace {

const CampaignInfo* FirstCampaign()
{
    const LevelSettings* settings = LevelSettings::Instance();
    if (settings == nullptr || settings->Campaigns().empty()) {
        engine::Log::Error("No campaign is configured!");
        return nullptr;
    }
    return settings->Campaigns().front();
}

} // namespace

void Game::Provide(std::shared_ptr<CampaignGameContext> context)
{
    s_context = std::move(context);
}

std::shared_ptr<CampaignGameContext> Game::GetContext()
{
    // Also holds after Provide(nullptr). With no campaign configured, the context is still made,
    // with a null campaign.
    if (s_context == nullptr) {
        s_context = std::make_shared<CampaignGameContext>(FirstCampaign());
    }
    return s_context;
}

} // namespace gridhold
