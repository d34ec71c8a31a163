/*
 * Hands out one shared context, created on demand and kept until Provide replaces it; after a null
 * Provide, the next GetContext creates a new one.
 */
#include "game/world/Game.h"

#include "content/levels/LevelSettings.h"
#include "engine/core/Log.h"
#include "game/world/CampaignGameContext.h"

#include <utility>

namespace gridhold {

void Game::Provide(std::shared_ptr<CampaignGameContext> context)
{
    _context = std::move(context);
}

std::shared_ptr<CampaignGameContext> Game::GetContext()
{
    if (_context == nullptr) {
        // Stays null without campaigns, yet a context is still created.
        const CampaignInfo* first = nullptr;
        if (_settings->Campaigns().empty()) {
            engine::Log::Error("No campaign is configured!");
        } else {
            first = _settings->Campaigns().front();
        }
        _context = std::make_shared<CampaignGameContext>(first);
    }
    return _context;
}

} // namespace gridhold
