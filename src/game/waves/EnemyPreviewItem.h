#pragma once

namespace gridhold {

class Enemy;

// An enemy kind the player meets for the first time, and the wave that brings it.
struct EnemyPreviewItem {
    int WaveIndex = 0;
    const Enemy* EnemyToPreview = nullptr;
};

} // namespace gridhold
