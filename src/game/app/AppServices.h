#pragma once

#include "engine/i18n/Localization.h"
#include "game/app/AppStat.h"
#include "game/progress/ProgressManager.h"
#include "game/world/Game.h"

#include <filesystem>
#include <memory>

namespace gridhold {

class CampaignGameContext;
class CampaignProgress;
class ContentDatabase;

// What one application shares across scenes and levels: its content, texts, the player's
// progress, the game context the menus fill in and the run's statistics. The window and the
// simulator create one at start-up and hand it down; nothing reaches it through a static, so
// simulations on several threads each have their own.
class AppServices {
public:
    // The save file lives in `dataFolder`, which the caller has checked exists; with an empty one
    // the progress lives in memory only (and says so in the log). The content's string tables are
    // loaded into the texts at once.
    AppServices(const ContentDatabase& content, std::filesystem::path dataFolder);
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    const ContentDatabase& Content() const { return *_content; }
    engine::Localization& Texts() { return _texts; }
    Game& GetGame() { return _game; }
    // Created on first use, which loads the save file.
    ProgressManager& Progress();
    // The record of the context's campaign in its campaign mode; null, with an error logged, when
    // the context has no campaign.
    CampaignProgress* GetCampaignProgress(const CampaignGameContext& context);
    AppStat& Stats() { return _stats; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

private:
    const ContentDatabase* _content;
    std::filesystem::path _dataFolder;
    engine::Localization _texts;
    Game _game;
    std::unique_ptr<ProgressManager> _progress;
    AppStat _stats;
};

} // namespace gridhold
