#pragma once

#include "content/Enums.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/waves/WavesSet.h"
#include "game/world/IEnemyWaveCounts.h"

#include <string>
#include <vector>

namespace gridhold {

class Enemy;
class EnemyBaseController;
class EnemyWave;
class ShowEnemiesPreviews;
class IUnitsPool;

// Plays a level's waves for the difficulty being played. A wave starts only once the previous
// one has finished and its own start delay has passed; the scenario runs the wave every fixed
// step, relays its enemies' deaths and arrivals, and finishes after the last wave.
class Scenario : public engine::Component, public IEnemyWaveCounts {
public:
    // An enemy kind gets at least this many pooled instances.
    static constexpr int MinimumEnemyPoolSize = 8;
    // Seconds between a wave's start and the card of a new enemy kind.
    static constexpr float EnemyPreviewDelay = 2.0f;

    explicit Scenario(WavesSet wavesByDifficulty);
    ~Scenario() override;

    engine::Event<> OnFinished;
    engine::Event<int> OnWaveChanged;
    engine::Event<const Enemy&> OnShowEnemyPreview;
    engine::Event<const std::string&, bool> OnShowBriefing;
    engine::Event<int> OnWaveCompleted;
    engine::Event<EnemyBaseController&> OnEnemyDie;
    engine::Event<EnemyBaseController&> OnEnemyReachedTarget;
    // A wave's start asks for the victory's extra wait (true) or for none (false); the level
    // controller, above the waves, listens.
    engine::Event<bool> OnCompleteWithDelaySet;

    // Called once by the level controller at start-up.
    void Init(IUnitsPool* unitsPool, DifficultyLevel difficultyLevel);
    // Every fixed step while the level is played.
    void UpdateScenario();

    const std::vector<EnemyWave*>& Waves() const { return _waves; }
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    EnemyWave* CurrentWave() const { return _currentWave; }
    int TotalWavesCount() const { return static_cast<int>(_waves.size()); }
    DifficultyLevel CurrentDifficulty() const { return _difficultyLevel; }
    bool HasEnemiesPreviews() const { return _hasEnemiesPreviews; }

    int CurrentLayerIndex() const { return _currentLayerIndex; }
    float SinceLastWaveTime() const { return _sinceLastWaveTime; }
    void SetCurrentLayerIndex(int index) { _currentLayerIndex = index; }
    void ResetLayerIndex() { _currentLayerIndex = 0; }

    // The largest number of enemies of one wave: the registry sizes its lists by it.
    int EnemyCountLimit() const;
    // Sent by its groups' timers, an enemy walking its path unhindered: dropped troops, released
    // units and slowed enemies can make more, and the pools grow for them.
    int EnemyWaveMaxAlive(const Enemy& enemy) const override;
    bool HasPlanes() const { return PlaneWaveIndex() >= 0; }
    bool HasShields() const { return EnergyWaveIndex() >= 0; }
    // The first wave with planes (with shields), or -1.
    int PlaneWaveIndex() const;
    int EnergyWaveIndex() const;
    // Every wave has a group, and every group an enemy and a path.
    bool IsValid() const;

    // Relayed from the wave groups.
    void EnemyDies(EnemyBaseController& enemy);
    void EnemyReachedTarget(EnemyBaseController& enemy);
    void EnemyTeleported(EnemyBaseController& enemy);

    void ShowWaveBriefing(EnemyWave& wave);
    void ShowEnemyPreview(int waveIndex);

private:
    void OnWaveFinished(float reachTimeCorrection);
    engine::Routine BriefingAfterDelay(EnemyWave& wave);
    engine::Routine PreviewAfterDelay(int waveIndex);

    WavesSet _wavesByDifficulty;
    std::vector<EnemyWave*> _waves;
    std::vector<engine::Subscription> _waveSubscriptions;
    int _currentWaveIndex = 0;
    EnemyWave* _currentWave = nullptr;
    IUnitsPool* _unitsPool = nullptr;
    float _sinceLastWaveTime = 0.0f;
    int _currentLayerIndex = 0;
    ShowEnemiesPreviews* _showEnemiesPreviews = nullptr;
    bool _hasEnemiesPreviews = false;
    DifficultyLevel _difficultyLevel = DifficultyLevel::Easy;
};

} // namespace gridhold
