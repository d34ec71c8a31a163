/*
 * Plays one difficulty's waves in order, with a pause before each. UpdateScenario counts the pause
 * in fixed steps, starts the current wave and processes it until the wave's event calls
 * OnWaveFinished, which moves on to the next wave or raises OnFinished. Briefings and enemy
 * previews run as delayed routines beside the wave. Init must come first, since it fills the wave
 * list that the updates and queries read.
 */
#include "game/waves/Scenario.h"

#include "content/enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/map/EnemyPath.h"
#include "game/waves/EnemyGroup.h"
#include "game/waves/EnemyWave.h"
#include "game/waves/ShowEnemiesPreviews.h"

#include <algorithm>
#include <cmath>

namespace gridhold {
namespace {

// The enemy must not be null even when a custom speed is set, as the argument of value_or is
// evaluated either way. EnemyWaveMaxAlive ensures this by matching the enemy first.
int GroupMaxAlive(const EnemyGroup::Settings& group)
{
    // One enemy leaves every Delta seconds, at most one per fixed step, and each walks the path's
    // length at its speed; the groups of a wave may all walk at the same time.
    const float speed = group.CustomSpeed.value_or(group.Enemy->Controller().DefaultSpeed);
    if (group.Path == nullptr || speed <= 0.0f) {
        return group.Count;
    }
    const double crossing = group.Path->Length() / speed;
    // The lower bound of one fixed step also keeps a Delta of 0 from dividing by zero.
    const double interval = std::max(static_cast<double>(group.Delta), engine::Time::FixedStep);
    // A path of length 30 at speed 2 takes 15 seconds; with Delta 2 that gives floor(7.5) + 1 = 8
    // alive, or 5 if the group has just 5 enemies.
    return static_cast<int>(std::min(static_cast<double>(group.Count), std::floor(crossing / interval) + 1.0));
}

} // namespace

Scenario::Scenario(WavesSet wavesByDifficulty) : _wavesByDifficulty(std::move(wavesByDifficulty)) {}

Scenario::~Scenario() = default;

void Scenario::Init(IUnitsPool* unitsPool, DifficultyLevel difficultyLevel)
{
    _unitsPool = unitsPool;
    _difficultyLevel = difficultyLevel;
    _waves.clear();
    for (const std::unique_ptr<EnemyWave>& wave : _wavesByDifficulty.GetResultWavesForDifficulty(difficultyLevel)) {
        _waves.push_back(wave.get());
    }
    _waveSubscriptions.clear();
    for (EnemyWave* wave : _waves) {
        wave->Init(*this, unitsPool);
        _waveSubscriptions.push_back(wave->OnFinished.Subscribe([this](EnemyWave&, float correction) { OnWaveFinished(correction); }));
    }
    _currentWave = _waves.empty() ? nullptr : _waves[static_cast<std::size_t>(_currentWaveIndex)];
    _showEnemiesPreviews = GetSceneObject().GetComponent<ShowEnemiesPreviews>();
    if (_showEnemiesPreviews != nullptr) {
        _showEnemiesPreviews->Init(this);
        _hasEnemiesPreviews = _showEnemiesPreviews->HasEnemiesPreviews();
    }
}

void Scenario::UpdateScenario()
{
    const float delta = GetTime().FixedDeltaTime();
    if (_currentWave == nullptr) {
        return;
    }
    if (!_currentWave->IsStarted()) {
        _sinceLastWaveTime += delta;
        // With a pause of 3 and 3.01 accumulated, the wave starts with 0.01 already run.
        if (_sinceLastWaveTime > _currentWave->DeltaTimeSinceLastWave()) {
            EnemyWave& wave = *_currentWave;
            // The overshoot is handed to the wave so its first step is exact.
            wave.Start(_sinceLastWaveTime - wave.DeltaTimeSinceLastWave());
            if (wave.HasBriefing()) {
                ShowWaveBriefing(wave);
            }
            if (_hasEnemiesPreviews && _showEnemiesPreviews->HasEnemyForWave(_currentWaveIndex)) {
                ShowEnemyPreview(_currentWaveIndex);
            }
            OnWaveChanged.Raise(_currentWaveIndex);
            _sinceLastWaveTime = 0.0f;
        }
    } else if (!_currentWave->IsFinished()) {
        // The last wave stays current after it finishes and then matches neither branch, so
        // further updates do nothing.
        _currentWave->Process(delta);
    }
}

void Scenario::OnWaveFinished(float reachTimeCorrection)
{
    // Time left over from the finishing step counts towards the next pause.
    _sinceLastWaveTime = reachTimeCorrection;
    // Raised before the index moves on, so listeners receive the index of the finished wave.
    OnWaveCompleted.Raise(_currentWaveIndex);
    if (_currentWaveIndex + 1 < TotalWavesCount()) {
        ++_currentWaveIndex;
        _currentWave = _waves[static_cast<std::size_t>(_currentWaveIndex)];
        return;
    }
    engine::Log::Info("Scenario is finished!");
    OnFinished.Raise();
}

void Scenario::ShowWaveBriefing(EnemyWave& wave)
{
    StartRoutine(BriefingAfterDelay(wave));
}

void Scenario::ShowEnemyPreview(int waveIndex)
{
    StartRoutine(PreviewAfterDelay(waveIndex));
}

engine::Routine Scenario::BriefingAfterDelay(EnemyWave& wave)
{
    // The wave is held by reference across the wait, so it must outlive the routine.
    co_await engine::WaitSeconds(wave.BriefingDelay());
    OnShowBriefing.Raise(wave.GetBriefing(), false);
}

// The index is a copy, so the preview still belongs to the wave that started it, even if the
// scenario moves on during the wait.
engine::Routine Scenario::PreviewAfterDelay(int waveIndex)
{
    co_await engine::WaitSeconds(EnemyPreviewDelay);
    if (const Enemy* enemy = _showEnemiesPreviews->GetEnemy(waveIndex, true)) {
        OnShowEnemyPreview.Raise(*enemy);
    }
}

void Scenario::EnemyDies(EnemyBaseController& enemy)
{
    OnEnemyDie.Raise(enemy);
}

void Scenario::EnemyReachedTarget(EnemyBaseController& enemy)
{
    OnEnemyReachedTarget.Raise(enemy);
}

// Nothing to do here: the group replaces the enemy with a copy or counts it as completed itself.
void Scenario::EnemyTeleported(EnemyBaseController& /*enemy*/) {}

int Scenario::EnemyCountLimit() const
{
    int limit = 0;
    for (const EnemyWave* wave : _waves) {
        int count = 0;
        for (const std::unique_ptr<EnemyGroup>& group : wave->Groups()) {
            count += group->GetSettings().Count;
        }
        limit = std::max(limit, count);
    }
    return limit;
}

int Scenario::EnemyWaveMaxAlive(const Enemy& enemy) const
{
    // Waves follow one another, so the largest one decides, while groups within a wave can overlap
    // and are added up. The result is at least MinimumEnemyPoolSize.
    int largest = MinimumEnemyPoolSize;
    for (const EnemyWave* wave : _waves) {
        int alive = 0;
        for (const std::unique_ptr<EnemyGroup>& group : wave->Groups()) {
            if (group->GetSettings().Enemy == &enemy) {
                alive += GroupMaxAlive(group->GetSettings());
            }
        }
        largest = std::max(largest, alive);
    }
    return largest;
}

int Scenario::PlaneWaveIndex() const
{
    const auto found = std::find_if(_waves.begin(), _waves.end(), [](const EnemyWave* wave) { return wave->HasPlanes(); });
    return found == _waves.end() ? -1 : static_cast<int>(found - _waves.begin());
}

// Finds the first wave with a shielded enemy, or gives -1. The flag it reads is set during
// EnemyWave::Init.
int Scenario::EnergyWaveIndex() const
{
    const auto found = std::find_if(_waves.begin(), _waves.end(), [](const EnemyWave* wave) { return wave->HasShields(); });
    return found == _waves.end() ? -1 : static_cast<int>(found - _waves.begin());
}

// A wave without groups is rejected, because a wave ends only through a group's finish. An empty
// wave list passes.
bool Scenario::IsValid() const
{
    return std::all_of(_waves.begin(), _waves.end(), [](const EnemyWave* wave) {
        return !wave->Groups().empty() && std::all_of(wave->Groups().begin(), wave->Groups().end(), [](const auto& group) {
            return group->GetSettings().Enemy != nullptr && group->GetSettings().Path != nullptr;
        });
    });
}

} // namespace gridhold
