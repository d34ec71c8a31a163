#pragma once

#include <memory>

namespace gridhold {

class CampaignGameContext;
class LevelSettings;

// Holder of the application's game context: the player's current choice of campaign, level and
// modes, which the menus fill in and the next level reads. The application's services own it, so
// it outlives every scene change.
class Game {
public:
    explicit Game(const LevelSettings& settings) : _settings(&settings) {}

    // Replaces the current context. Holders of the old one keep it alive until they let go.
    void Provide(std::shared_ptr<CampaignGameContext> context);
    // The current context, created on first use for the first configured campaign, so a level
    // started directly still has one.
    std::shared_ptr<CampaignGameContext> GetContext();

private:
    const LevelSettings* _settings;
    std::shared_ptr<CampaignGameContext> _context;
};

} // namespace gridhold
