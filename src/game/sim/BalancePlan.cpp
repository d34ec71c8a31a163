/*
 * Expands campaign levels into one set of options per mode, difficulty and bot with nested loops,
 * the bot changing fastest. Options not set here keep their defaults.
 */
#include "game/sim/BalancePlan.h"

#include "content/ContentDatabase.h"
#include "content/levels/CampaignLevel.h"
#include "game/sim/GreedyBot.h"

#include <algorithm>

namespace gridhold {

const std::array<std::string_view, 2> BalancePlan::Bots {"none", GreedyBot::Name};

std::vector<SimulationOptions> BalancePlan::Runs(const ContentDatabase& content,
                                                 const std::filesystem::path& contentFolder,
                                                 const std::vector<std::string>& levels)
{
    std::vector<SimulationOptions> runs;
    for (const auto& level : content.CampaignLevels().All()) {
        // The loop walks the content and looks each level up in the names, so a name given twice
        // still adds its level once and the order typed has no effect. An unknown name adds
        // nothing here; BalanceCommand refuses it beforehand.
        if (!levels.empty() && std::find(levels.begin(), levels.end(), level->Id()) == levels.end()) {
            continue;
        }
        for (const auto& [mode, modeName] : EnumNames<LevelMode>::Values) {
            for (const auto& [difficulty, difficultyName] : EnumNames<DifficultyLevel>::Values) {
                for (const std::string_view bot : Bots) {
                    SimulationOptions run;
                    run.LevelId = level->Id();
                    run.Mode = mode;
                    run.Difficulty = difficulty;
                    run.Bot = bot;
                    run.ContentFolder = contentFolder;
                    runs.push_back(std::move(run));
                }
            }
        }
    }
    return runs;
}

} // namespace gridhold
