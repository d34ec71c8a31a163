#pragma once

#include "engine/scene/Component.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/waves/EnemyPreviewItem.h"

#include <string>
#include <vector>

namespace gridhold {

class Enemy;
class Scenario;

// Which enemy kinds a level shows the player for the first time, each with the first wave that
// brings it. A kind stays new until its card has been shown once in the campaign.
class ShowEnemiesPreviews : public engine::Component {
public:
    // The campaign flag that remembers a kind's card was shown.
    static std::string ShownFlag(const Enemy& enemy);

    void Init(const Scenario* scenario);

    const std::vector<EnemyPreviewItem>& EnemyPreviewItems() const { return _enemyPreviewItems; }
    bool HasEnemiesPreviews() const { return _hasEnemiesPreviews; }
    bool HasEnemyForWave(int waveIndex) const;
    // The first new kind of the wave; with setShown its card counts as shown from now on.
    const Enemy* GetEnemy(int waveIndex, bool setShown);

private:
    // The shown flags live in the current campaign's record.
    CampaignStateUtility CampaignState() const;

    std::vector<EnemyPreviewItem> _enemyPreviewItems;
    bool _hasEnemiesPreviews = false;
};

} // namespace gridhold
