/*
 * Starts each group at its own time within the wave and ends the wave once the groups have
 * reported that they are finished. Init hands the scenario and pool down and subscribes to the
 * groups; Process then advances the wave's clock, starts groups that are due and steps those still
 * spawning. Completion arrives through the groups' events, not by polling. Init must precede
 * Start, which uses the scenario.
 */
#include "game/waves/EnemyWave.h"

#include "content/enemies/Enemy.h"
#include "engine/i18n/Localization.h"
#include "game/app/AppServices.h"
#include "game/waves/EnemyGroup.h"
#include "game/waves/Scenario.h"
#include "game/world/LevelWorld.h"

namespace gridhold {

EnemyWave::EnemyWave(Settings settings) : _settings(std::move(settings)) {}

EnemyWave::~EnemyWave() = default;

void EnemyWave::Init(Scenario& scenario, IUnitsPool* unitsPool)
{
    _isStarted = false;
    _isFinished = false;
    _scenario = &scenario;
    _unitsPool = unitsPool;
    if (_settings.HasBriefing) {
        const LevelWorld* world = LevelWorld::Of(scenario);
        _briefingCachedText = world != nullptr ? world->App().Texts().Translate(_settings.BriefingLocalizationKey)
                                               : _settings.BriefingLocalizationKey;
    }
    // Cleared first, so that a repeated Init does not count each group's finish twice.
    _groupSubscriptions.clear();
    for (const std::unique_ptr<EnemyGroup>& group : _groups) {
        group->Init(scenario, unitsPool);
        Subscribe(*group);
    }
}

void EnemyWave::Subscribe(EnemyGroup& group)
{
    _groupSubscriptions.push_back(group.OnFinished.Subscribe([this](EnemyGroup&, float correction) { OnGroupFinished(correction); }));
    const Enemy* enemy = group.GetSettings().Enemy;
    if (enemy == nullptr) {
        return;
    }
    const EnemyControllerConfig& config = enemy->Controller();
    _hasPlanes = _hasPlanes || config.Type() == EnemyType::Air;
    _hasShields = _hasShields || config.HasShield;
    _hasShips = _hasShips || config.Type() == EnemyType::Water;
}

void EnemyWave::Start(float initialTime)
{
    _isStarted = true;
    _isFinished = false;
    for (const std::function<void(Scenario&)>& customEvent : OnStartCustomEvents) {
        customEvent(*_scenario);
    }
    // Comes before Process, because a group with start time 0 can spawn in that very call and take
    // a layer index.
    _scenario->ResetLayerIndex();
    Process(initialTime);
}

void EnemyWave::Process(float deltaTime)
{
    _waveTime += deltaTime;
    for (const std::unique_ptr<EnemyGroup>& group : _groups) {
        if (group->IsActive()) {
            group->Process(deltaTime);
        } else if (!group->IsStarted() && _waveTime >= group->GetSettings().StartTime) {
            // The group gets just the overshoot: at wave time 3.02 a group due at 3 starts with
            // 0.02. It is not also processed in this step, which would count time twice.
            group->Start(_waveTime - group->GetSettings().StartTime);
        }
    }
}

void EnemyWave::OnGroupFinished(float reachTimeCorrection)
{
    ++_finishedGroups;
    if (!_isFinished && _finishedGroups >= static_cast<int>(_groups.size())) {
        _isFinished = true;
        OnFinished.Raise(*this, reachTimeCorrection);
    }
}

const std::string& EnemyWave::GetBriefing() const
{
    static const std::string none;
    return _settings.HasBriefing ? _briefingCachedText : none;
}

EnemyGroup& EnemyWave::AddNewGroup(std::unique_ptr<EnemyGroup> group)
{
    EnemyGroup& added = *_groups.emplace_back(std::move(group));
    // Before Init there is no scenario, and Init will set the group up later; afterwards it must
    // happen here.
    if (_scenario != nullptr) {
        added.Init(*_scenario, _unitsPool);
        Subscribe(added);
    }
    return added;
}

void EnemyWave::RemoveGroup(int index)
{
    if (index < 0 || index >= static_cast<int>(_groups.size())) {
        return;
    }
    _groups.erase(_groups.begin() + index);
    // Both lists share their indices once Init has run. Before that there are no subscriptions,
    // hence the second bounds check.
    if (index < static_cast<int>(_groupSubscriptions.size())) {
        _groupSubscriptions.erase(_groupSubscriptions.begin() + index);
    }
}

// Leaves the subscriptions in place, so the wave can be started again without another Init.
void EnemyWave::Reset()
{
    for (const std::unique_ptr<EnemyGroup>& group : _groups) {
        group->Reset();
    }
    _isStarted = false;
    _isFinished = false;
    _waveTime = 0.0f;
    _finishedGroups = 0;
}

} // namespace gridhold
