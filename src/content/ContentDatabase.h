#pragma once

#include "content/AssetCollection.h"
#include "content/abilities/Ability.h"
#include "content/abilities/Booster.h"
#include "content/abilities/CurrencyInfo.h"
#include "content/enemies/EnemiesSettings.h"
#include "content/enemies/Enemy.h"
#include "content/enemies/EnemySet.h"
#include "content/levels/Bootstrap.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/LevelSettings.h"
#include "content/levels/Side.h"
#include "content/levels/SurvivalLevel.h"
#include "content/texts/EncyclopediaTipsSettings.h"
#include "content/texts/LevelTipsSettings.h"
#include "content/texts/SimpleTipsSettings.h"
#include "content/units/Unit.h"
#include "content/units/UnitSettings.h"
#include "engine/i18n/Localization.h"

#include <string>
#include <utility>
#include <vector>

namespace gridhold {

// Everything the data folder configures, loaded and cross-checked. It owns every asset, and
// the assets point at each other, so it lives as long as anything reads configuration.
// Game code reads it through const references; only the loaders fill it.
class ContentDatabase {
public:
    ContentDatabase() = default;
    ContentDatabase(const ContentDatabase&) = delete;
    ContentDatabase& operator=(const ContentDatabase&) = delete;

    const AssetCollection<CurrencyInfo>& Currencies() const { return _currencies; }
    const AssetCollection<Booster>& Boosters() const { return _boosters; }
    const AssetCollection<Enemy>& Enemies() const { return _enemies; }
    const AssetCollection<EnemySet>& EnemySets() const { return _enemySets; }
    const AssetCollection<Side>& Sides() const { return _sides; }
    const AssetCollection<Unit>& Units() const { return _units; }
    const AssetCollection<Ability>& Abilities() const { return _abilities; }
    const AssetCollection<CampaignLevel>& CampaignLevels() const { return _campaignLevels; }
    const AssetCollection<SurvivalLevel>& SurvivalLevels() const { return _survivalLevels; }
    const AssetCollection<CampaignInfo>& Campaigns() const { return _campaigns; }

    const LevelSettings& GetLevelSettings() const { return _levelSettings; }
    const UnitSettings& GetUnitSettings() const { return _unitSettings; }
    const EnemiesSettings& GetEnemiesSettings() const { return _enemiesSettings; }
    const SimpleTipsSettings& GetSimpleTipsSettings() const { return _simpleTipsSettings; }
    const LevelTipsSettings& GetLevelTipsSettings() const { return _levelTipsSettings; }
    const EncyclopediaTipsSettings& GetEncyclopediaTipsSettings() const { return _encyclopediaTipsSettings; }

    // String tables in the order of the language list.
    const std::vector<std::pair<std::string, engine::Localization::Table>>& StringTables() const { return _stringTables; }
    // Replaces the tables of the localisation with this content's; the first language becomes
    // the current one.
    void ApplyStringTables(engine::Localization& localization) const;

    // The boot sequence over the settings assets, in the order the data lists them.
    Bootstrap CreateBootstrap();

    // One line naming how much of each kind was loaded.
    std::string Summary() const;

private:
    friend class ContentLoader;
    friend class SettingsLoader;
    friend class TipsLoader;

    AssetCollection<CurrencyInfo> _currencies {"a currency (currencies/)"};
    AssetCollection<Booster> _boosters {"a booster (boosters/)"};
    AssetCollection<Enemy> _enemies {"an enemy (enemies/)"};
    AssetCollection<EnemySet> _enemySets {"an enemy set (enemysets/)"};
    AssetCollection<Side> _sides {"a side (sides/)"};
    AssetCollection<Unit> _units {"a unit (units/)"};
    AssetCollection<Ability> _abilities {"an ability (abilities/)"};
    AssetCollection<CampaignLevel> _campaignLevels {"a campaign level (levels/)"};
    AssetCollection<SurvivalLevel> _survivalLevels {"a survival level (survival/)"};
    AssetCollection<CampaignInfo> _campaigns {"a campaign (campaigns/)"};

    LevelSettings _levelSettings;
    UnitSettings _unitSettings;
    EnemiesSettings _enemiesSettings;
    std::vector<GameSettingsBase*> _bootstrapOrder;
    SimpleTipsSettings _simpleTipsSettings;
    LevelTipsSettings _levelTipsSettings;
    EncyclopediaTipsSettings _encyclopediaTipsSettings;

    std::vector<std::pair<std::string, engine::Localization::Table>> _stringTables;
};

} // namespace gridhold
