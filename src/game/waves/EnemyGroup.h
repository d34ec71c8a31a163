#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "game/enemies/IEnemyGroup.h"

#include <optional>
#include <vector>

namespace gridhold {

class Enemy;
class EnemyBaseController;
class EnemyPath;
class Scenario;
class IUnitsPool;

// Identical enemies sent down one path at a fixed interval, and every enemy the group gains on
// the way (dropped troops, units a carrier leaves when it dies, copies of teleported enemies).
// The group is finished once every one of them has died or reached the base.
class EnemyGroup final : public IEnemyGroup {
public:
    struct Settings {
        const gridhold::Enemy* Enemy = nullptr;
        const EnemyPath* Path = nullptr;
        float StartTime = 0.0f;
        float Delta = 2.0f;
        int Count = 10;
        // Replaces the enemies' own speed when set.
        std::optional<float> CustomSpeed;
        // Where dropped troops start; null when the group's enemies drop none.
        const EnemyPath* DropPath = nullptr;
    };

    explicit EnemyGroup(Settings settings) : _settings(settings) {}
    EnemyGroup(const EnemyGroup&) = delete;
    EnemyGroup& operator=(const EnemyGroup&) = delete;
    ~EnemyGroup();

    const Settings& GetSettings() const { return _settings; }
    bool IsStarted() const { return _isStarted; }
    bool IsFinished() const { return _isFinished; }
    // Still spawning from its own timer.
    bool IsActive() const { return _isActive; }
    float GroupTime() const { return _groupTime; }
    int LaunchedEnemies() const { return _launchedEnemies; }
    int CompletedEnemies() const { return _completedEnemies; }
    int TotalEnemiesCount() const { return _totalEnemiesCount; }

    // With the part of the step left after the last enemy reached the base (0 after a death).
    engine::Event<EnemyGroup&, float> OnFinished;

    void Init(Scenario& scenario, IUnitsPool* unitsPool);
    void Start(float initialTime);
    void Process(float deltaTime);

    void EnemyDropUnit(const Enemy& enemyToDrop, float initialDeltaCorrection) override;
    void SpawnUnitsAfterDeath(const Enemy& enemyToSpawn, const EnemyPath& path, int pathIndex, float distanceToBase,
                              engine::Vector3 position, int count, float distanceDelta) override;

    // Back to before the start: enemies still out go back to their pool.
    void Reset();
    void ClearEnemiesEvents();

private:
    struct TrackedEnemy {
        EnemyBaseController* Enemy = nullptr;
        engine::Subscription Died;
        engine::Subscription ReachedTarget;
        engine::Subscription Teleported;
    };

    void SpawnNext();
    // Gives a spawned enemy its drawing order and starts following what becomes of it.
    void Adopt(EnemyBaseController& enemy);
    void Forget(EnemyBaseController& enemy);
    void OnEnemyDied(EnemyBaseController& enemy);
    void OnEnemyReachedTarget(EnemyBaseController& enemy, float reachTimeCorrection);
    void OnEnemyTeleported(EnemyBaseController& enemy);
    void CountCompleted(float reachTimeCorrection);

    Settings _settings;
    bool _isStarted = false;
    bool _isFinished = false;
    bool _isActive = false;
    float _groupTime = 0.0f;
    int _launchedEnemies = 0;
    int _completedEnemies = 0;
    int _totalEnemiesCount = 0;
    std::vector<TrackedEnemy> _enemies;
    Scenario* _scenario = nullptr;
    IUnitsPool* _unitPool = nullptr;
};

} // namespace gridhold
