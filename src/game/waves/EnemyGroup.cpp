/*
 * Spawns a group's enemies on a timer and counts them until all are done. Process launches at most
 * one enemy per call, Adopt subscribes to its death, arrival and teleport, and the handlers bring
 * the completed count up towards a total that grows as troops are dropped or released.
 * CountCompleted compares the two and raises OnFinished. Init has to come before Start, because
 * adopting an enemy uses the scenario.
 */
#include "game/waves/EnemyGroup.h"

#include "content/enemies/Enemy.h"
#include "engine/core/Log.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/map/EnemyPath.h"
#include "game/waves/Scenario.h"
#include "game/world/IUnitsPool.h"

#include <algorithm>

namespace gridhold {
namespace {

// Units a dying carrier leaves join the fight a moment after it explodes.
constexpr float ReleasedUnitsDelay = 0.25f;

engine::Vector3 StartOf(const EnemyPath& path)
{
    return engine::Vector3(path.StartPoint().Point);
}

} // namespace

EnemyGroup::~EnemyGroup() = default;

void EnemyGroup::Init(Scenario& scenario, IUnitsPool* unitsPool)
{
    _scenario = &scenario;
    _unitPool = unitsPool;
    _isStarted = false;
    _isFinished = false;
    _isActive = false;
    _totalEnemiesCount = _settings.Count;
    _enemies.clear();
    // A negative count is clamped to 0, since casting it to an unsigned size would ask for a huge
    // reservation.
    _enemies.reserve(static_cast<std::size_t>(std::max(_settings.Count, 0)));
}

// The argument is how long ago the group was due. The first enemy's due time is 0, so it can leave
// within this call.
void EnemyGroup::Start(float initialTime)
{
    _isStarted = true;
    _isActive = true;
    _isFinished = false;
    Process(initialTime);
}

void EnemyGroup::Process(float deltaTime)
{
    _groupTime += deltaTime;
    // Enemy n, counted from 0, is due at n * Delta. With Delta 2 and two launched, the third
    // leaves once the group time reaches 4; at 4.1 it is 0.1 late. A backlog is worked off one
    // enemy per call.
    if (_launchedEnemies < _settings.Count && _groupTime - _settings.Delta * static_cast<float>(_launchedEnemies) >= 0.0f) {
        SpawnNext();
    }
}

void EnemyGroup::SpawnNext()
{
    // The enemy was due this long ago and starts as far down the path as it would have gone.
    const float late = _groupTime - _settings.Delta * static_cast<float>(_launchedEnemies);
    EnemyBaseController* enemy = _unitPool != nullptr && _settings.Enemy != nullptr && _settings.Path != nullptr
                                     ? _unitPool->SpawnEnemy(_settings.Enemy->Template(), StartOf(*_settings.Path))
                                     : nullptr;
    // Counted before the null check, so a failed spawn uses up its turn and is not tried again on
    // the next step.
    ++_launchedEnemies;
    if (_launchedEnemies >= _settings.Count) {
        // The wave stops calling Process from here on, though the group stays unfinished until its
        // enemies are done.
        _isActive = false;
    }
    if (enemy == nullptr) {
        // Without its enemy the group could never finish and the level would hang.
        engine::Log::Error("An enemy of the wave could not be spawned; it counts as done.");
        ++_completedEnemies;
        CountCompleted(0.0f);
        return;
    }
    if (_settings.CustomSpeed) {
        enemy->SetCustomSpeed(*_settings.CustomSpeed);
    }
    enemy->SetPath(*_settings.Path, this, late);
    Adopt(*enemy);
}

void EnemyGroup::Adopt(EnemyBaseController& enemy)
{
    enemy.SetSpritesOrder(_scenario->CurrentLayerIndex());
    // Moves the scenario's shared index on, so the next enemy adopted by any group gets a
    // different drawing order.
    _scenario->SetCurrentLayerIndex(_scenario->CurrentLayerIndex() + 1);
    TrackedEnemy& tracked = _enemies.emplace_back();
    tracked.Enemy = &enemy;
    // The entry holds the subscriptions, so they are destroyed together with it in Forget or
    // ClearEnemiesEvents.
    tracked.Died = enemy.Died.Subscribe([this](EnemyBaseController& died) { OnEnemyDied(died); });
    tracked.ReachedTarget = enemy.ReachedTarget.Subscribe(
        [this](EnemyBaseController& arrived, float correction) { OnEnemyReachedTarget(arrived, correction); });
    tracked.Teleported = enemy.Teleported.Subscribe([this](EnemyBaseController& teleported) { OnEnemyTeleported(teleported); });
}

void EnemyGroup::Forget(EnemyBaseController& enemy)
{
    const auto found = std::find_if(_enemies.begin(), _enemies.end(), [&enemy](const TrackedEnemy& tracked) { return tracked.Enemy == &enemy; });
    if (found != _enemies.end()) {
        _enemies.erase(found);
    }
}

void EnemyGroup::EnemyDropUnit(const Enemy& enemyToDrop, float initialDeltaCorrection)
{
    if (_settings.DropPath == nullptr || _unitPool == nullptr) {
        engine::Log::Error("The group has no drop path for the troops its carrier drops!");
        return;
    }
    EnemyBaseController* trooper = _unitPool->SpawnEnemy(enemyToDrop.Template(), StartOf(*_settings.DropPath));
    if (trooper == nullptr) {
        return;
    }
    // Raised only after a successful spawn; a trooper that did not appear could not complete and
    // would keep the group open.
    ++_totalEnemiesCount;
    trooper->SetPath(*_settings.DropPath, this, initialDeltaCorrection);
    Adopt(*trooper);
}

// Has to run before the carrier's own death is counted. If the carrier is the last one out,
// CountCompleted would otherwise find the total reached and finish the group without the released
// units.
void EnemyGroup::SpawnUnitsAfterDeath(const Enemy& enemyToSpawn, const EnemyPath& path, int pathIndex, float distanceToBase,
                                      engine::Vector3 position, int count, float distanceDelta)
{
    if (_unitPool == nullptr) {
        return;
    }
    // The first ones ahead of the wreck, the rest behind it.
    const int half = count / 2;
    // Runs count times, from half downwards. For a count of 5 the offsets are 2, 1, 0, -1, -2; for
    // 4 they are 2, 1, 0, -1. A count of 0 spawns nothing.
    for (int offset = half; offset > half - count; --offset) {
        EnemyBaseController* unit = _unitPool->SpawnEnemyWithDelay(enemyToSpawn.Template(), position, ReleasedUnitsDelay);
        if (unit == nullptr) {
            continue;
        }
        ++_totalEnemiesCount;
        unit->SetPathAndStartState(path, pathIndex, distanceToBase, this, static_cast<float>(offset) * distanceDelta);
        Adopt(*unit);
    }
}

void EnemyGroup::OnEnemyDied(EnemyBaseController& enemy)
{
    ++_completedEnemies;
    Forget(enemy);
    engine::Log::Info("Dead Enemies {0} from {1}", _completedEnemies, _totalEnemiesCount);
    // The scenario hears of the death before CountCompleted, which may end the group and, through
    // it, the wave.
    _scenario->EnemyDies(enemy);
    CountCompleted(0.0f);
}

void EnemyGroup::OnEnemyReachedTarget(EnemyBaseController& enemy, float reachTimeCorrection)
{
    ++_completedEnemies;
    Forget(enemy);
    _scenario->EnemyReachedTarget(enemy);
    engine::Log::Info("Dead Enemies {0} from {1}", _completedEnemies, _totalEnemiesCount);
    CountCompleted(reachTimeCorrection);
}

// The copy takes over the teleported enemy's place, so on success neither the completed count nor
// the total changes.
void EnemyGroup::OnEnemyTeleported(EnemyBaseController& enemy)
{
    Forget(enemy);
    _scenario->EnemyTeleported(enemy);
    // The copy starts over on the path the enemy walked: a dropped trooper on its drop path, not
    // on its carrier's air lane.
    const EnemyPath* path = enemy.Path();
    EnemyBaseController* copy = _unitPool != nullptr && path != nullptr && enemy.Unit() != nullptr
                                    ? _unitPool->SpawnEnemy(enemy.Unit()->Template(), StartOf(*path))
                                    : nullptr;
    if (copy == nullptr) {
        // Nobody else will end the teleported enemy's part in the group.
        ++_completedEnemies;
        CountCompleted(0.0f);
        return;
    }
    copy->SetPath(*path, this, 0.0f);
    copy->SetInitialHealthAndShield(enemy.CurrentHealth(), enemy.CurrentShield());
    Adopt(*copy);
}

// The flag limits OnFinished to one raise until the group is started again or reset. With 10
// configured enemies and 2 dropped troops it fires at the twelfth completion, passing on that
// enemy's correction.
void EnemyGroup::CountCompleted(float reachTimeCorrection)
{
    if (!_isFinished && _completedEnemies >= _totalEnemiesCount) {
        _isFinished = true;
        OnFinished.Raise(*this, reachTimeCorrection);
    }
}

void EnemyGroup::Reset()
{
    _groupTime = 0.0f;
    _launchedEnemies = 0;
    _completedEnemies = 0;
    _totalEnemiesCount = _settings.Count;
    _isStarted = false;
    _isFinished = false;
    _isActive = false;
    if (_unitPool != nullptr) {
        for (const TrackedEnemy& tracked : _enemies) {
            if (_unitPool->IsSpawned(*tracked.Enemy)) {
                _unitPool->DespawnEnemy(*tracked.Enemy);
            }
        }
    }
    ClearEnemiesEvents();
}

void EnemyGroup::ClearEnemiesEvents()
{
    _enemies.clear();
}

} // namespace gridhold
