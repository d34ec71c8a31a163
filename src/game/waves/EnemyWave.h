#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gridhold {

class EnemyGroup;
class Scenario;
class IUnitsPool;

// One wave of a level: its groups start at their own times after the wave's start, and the wave
// is finished once every group is.
class EnemyWave {
public:
    struct Settings {
        float DeltaTimeSinceLastWave = 3.0f;
        bool HasBriefing = false;
        float BriefingDelay = 0.0f;
        std::string BriefingLocalizationKey;
    };

    explicit EnemyWave(Settings settings);
    EnemyWave(const EnemyWave&) = delete;
    EnemyWave& operator=(const EnemyWave&) = delete;
    ~EnemyWave();

    const Settings& GetSettings() const { return _settings; }
    float DeltaTimeSinceLastWave() const { return _settings.DeltaTimeSinceLastWave; }
    bool HasBriefing() const { return _settings.HasBriefing; }
    float BriefingDelay() const { return _settings.BriefingDelay; }
    bool IsStarted() const { return _isStarted; }
    bool IsFinished() const { return _isFinished; }
    float WaveTime() const { return _waveTime; }
    bool HasPlanes() const { return _hasPlanes; }
    bool HasShields() const { return _hasShields; }
    bool HasShips() const { return _hasShips; }
    const std::vector<std::unique_ptr<EnemyGroup>>& Groups() const { return _groups; }

    // Scene operations run when the wave starts; they reach the level through its scenario.
    std::vector<std::function<void(Scenario&)>> OnStartCustomEvents;
    bool InvokeSpecialEventOnStart() const { return !OnStartCustomEvents.empty(); }

    // With the correction of the group that finished last.
    engine::Event<EnemyWave&, float> OnFinished;

    void Init(Scenario& scenario, IUnitsPool* unitsPool);
    void Start(float initialTime);
    void Process(float deltaTime);
    // The translated briefing, or "" for a wave without one.
    const std::string& GetBriefing() const;

    // Authoring and balancing tools build and replay waves with these.
    EnemyGroup& AddNewGroup(std::unique_ptr<EnemyGroup> group);
    void RemoveGroup(int index);
    void Reset();

private:
    void Subscribe(EnemyGroup& group);
    void OnGroupFinished(float reachTimeCorrection);

    Settings _settings;
    std::vector<std::unique_ptr<EnemyGroup>> _groups;
    std::vector<engine::Subscription> _groupSubscriptions;
    bool _isStarted = false;
    bool _isFinished = false;
    float _waveTime = 0.0f;
    int _finishedGroups = 0;
    bool _hasPlanes = false;
    bool _hasShields = false;
    bool _hasShips = false;
    Scenario* _scenario = nullptr;
    IUnitsPool* _unitsPool = nullptr;
    std::string _briefingCachedText;
};

} // namespace gridhold
