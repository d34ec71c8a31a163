/*
 * Walks the scenario's waves in order and lists each enemy kind whose card the campaign has not
 * shown, with the index of the first wave that brings it. Init must run before the queries, which
 * read that list and not the flags. GetEnemy with setShown therefore writes the flag but leaves
 * the item listed, and asking again for the same wave returns the same kind.
 */
#include "game/waves/ShowEnemiesPreviews.h"

#include "content/enemies/Enemy.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/waves/EnemyGroup.h"
#include "game/waves/EnemyWave.h"
#include "game/waves/Scenario.h"
#include "game/world/LevelWorld.h"

#include <algorithm>

namespace gridhold {

std::string ShowEnemiesPreviews::ShownFlag(const Enemy& enemy)
{
    return "EnemyPreview_" + enemy.Id();
}

void ShowEnemiesPreviews::Init(const Scenario* scenario)
{
    if (scenario == nullptr) {
        return;
    }
    _enemyPreviewItems.clear();
    const std::vector<EnemyWave*>& waves = scenario->Waves();
    for (std::size_t waveIndex = 0; waveIndex < waves.size(); ++waveIndex) {
        for (const std::unique_ptr<EnemyGroup>& group : waves[waveIndex]->Groups()) {
            const Enemy* enemy = group->GetSettings().Enemy;
            // Kinds are compared by pointer. One in waves 0 and 2 is listed once, under 0, because
            // the earlier wave is visited first.
            const bool listed = std::any_of(_enemyPreviewItems.begin(), _enemyPreviewItems.end(),
                                            [enemy](const EnemyPreviewItem& item) { return item.EnemyToPreview == enemy; });
            // The null test comes first because ShownFlag dereferences the enemy.
            if (enemy != nullptr && !listed && !CampaignState().GetBool(ShownFlag(*enemy), false)) {
                _enemyPreviewItems.push_back({static_cast<int>(waveIndex), enemy});
            }
        }
    }
    _hasEnemiesPreviews = !_enemyPreviewItems.empty();
}

CampaignStateUtility ShowEnemiesPreviews::CampaignState() const
{
    LevelWorld* world = LevelWorld::Of(*this);
    return CampaignStateUtility(world != nullptr ? world->App().GetCampaignProgress(world->Context()) : nullptr);
}

bool ShowEnemiesPreviews::HasEnemyForWave(int waveIndex) const
{
    return std::any_of(_enemyPreviewItems.begin(), _enemyPreviewItems.end(),
                       [waveIndex](const EnemyPreviewItem& item) { return item.WaveIndex == waveIndex; });
}

const Enemy* ShowEnemiesPreviews::GetEnemy(int waveIndex, bool setShown)
{
    // If wave 3 brings two new kinds, the one from its earlier group is returned and flagged; the
    // other keeps its flag unset for the next Init.
    const auto item = std::find_if(_enemyPreviewItems.begin(), _enemyPreviewItems.end(),
                                   [waveIndex](const EnemyPreviewItem& candidate) { return candidate.WaveIndex == waveIndex; });
    if (item == _enemyPreviewItems.end()) {
        return nullptr;
    }
    if (setShown) {
        CampaignState().SetBool(ShownFlag(*item->EnemyToPreview), true);
    }
    return item->EnemyToPreview;
}

} // namespace gridhold
