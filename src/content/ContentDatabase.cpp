/*
 * Passes loaded content on: string tables to the localisation, the settings order to a Bootstrap,
 * and counts to a one-line summary.
 */
#include "content/ContentDatabase.h"

#include <fmt/format.h>

namespace gridhold {

void ContentDatabase::ApplyStringTables(engine::Localization& localization) const
{
    // Clearing first drops languages of earlier content, and the loop keeps the stored order,
    // which decides the current language.
    localization.Clear();
    for (const auto& [language, table] : _stringTables) {
        localization.AddLanguage(language, table);
    }
}

Bootstrap ContentDatabase::CreateBootstrap()
{
    return Bootstrap(_bootstrapOrder);
}

std::string ContentDatabase::Summary() const
{
    // Texts are counted in the first table alone: two languages of 300 keys read "2 languages of
    // 300 texts".
    std::size_t keys = _stringTables.empty() ? 0 : _stringTables.front().second.size();
    return fmt::format("{} campaigns, {} campaign levels, {} survival levels, {} sides, {} units, {} abilities, "
                       "{} boosters, {} currencies, {} enemies, {} enemy sets, {} tips, {} languages of {} texts",
                       _campaigns.Count(), _campaignLevels.Count(), _survivalLevels.Count(), _sides.Count(),
                       _units.Count(), _abilities.Count(), _boosters.Count(), _currencies.Count(), _enemies.Count(),
                       _enemySets.Count(),
                       _simpleTipsSettings.SimpleTips().size() + _levelTipsSettings.SpecialTips().size()
                           + _encyclopediaTipsSettings.Tips().size(),
                       _stringTables.size(), keys);
}

} // namespace gridhold
