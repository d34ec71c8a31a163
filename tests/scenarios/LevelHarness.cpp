/*
 * Builds a level scene inside an engine of its own and steps it by hand. The constructor registers
 * the templates and a builder for the scene "Level"; BuildScene stores the record, has the engine
 * load that scene, which runs the builder, and then calls Start to initialise the parts. From then
 * on each Step ticks the engine, and the Driver component in the scene passes the fixed update on
 * to the units manager and the scenario. A scene must therefore be loaded before anything is
 * stepped or any of its parts is asked for.
 */
#include "LevelHarness.h"

#include "content/levels/CampaignLevel.h"
#include "content/levels/Side.h"
#include "content/scenes/LevelSceneLoader.h"
#include "content/units/Unit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/AbilityTemplates.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/level/UnitsPoolPlan.h"
#include "game/map/Map.h"
#include "game/shell/FXManager.h"
#include "game/towers/TowerTemplates.h"
#include "game/waves/Scenario.h"
#include "game/world/CampaignGameContext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gridhold::test {

// Sits on the "Units" object, so the engine's fixed updates reach the harness. It acts only while
// _playing is set, which Start does last; until then the manager and the scenario may not be
// initialised. Units are processed before the scenario, so enemies that the scenario spawns in a
// step are first moved by the manager in the next one.
class LevelHarness::Driver : public engine::Component {
public:
    explicit Driver(LevelHarness& harness) : _harness(harness) {}

protected:
    void OnFixedUpdate() override
    {
        if (_harness._playing) {
            _harness._unitsManager->Process();
            _harness._parts.LevelScenario->UpdateScenario();
        }
    }

private:
    LevelHarness& _harness;
};

namespace {

std::shared_ptr<CampaignGameContext> ChosenContext(const TestContent& content, const LevelHarness::Options& options)
{
    auto context = std::make_shared<CampaignGameContext>(&content.Campaign(options.Campaign));
    context->SetLevel(&content.Level(options.Level));
    context->SetDifficultyLevel(options.Difficulty);
    return context;
}

} // namespace

// Members are initialised in the order the class declares them, so the edits are read from the
// parameter before it is moved into _options. The world comes later still, because its context is
// made from the finished content and the stored options.
LevelHarness::LevelHarness(Options options)
    : _content(options.Edits), _options(std::move(options)), _app(_content.Content(), _folder.Path()),
      _world(_app, ChosenContext(_content, _options))
{
    _app.GetGame().Provide(_world.SharedContext());
    _engine.SetWorld(&_world);
    EnemyTemplates::Register(_templates, _content.Content().Enemies());
    if (_options.SpecialUnits) {
        AbilityTemplates::Register(_templates, _content.Content().Abilities());
        AbilityTemplates::Register(_templates, _content.Content().Boosters());
    }
    if (_options.Defence) {
        for (const auto& unit : _content.Content().Units().All()) {
            TowerTemplates::Register(_templates, *unit);
        }
    }
    // This runs when the scene is loaded, not here. It reads _record, which BuildScene has to fill
    // beforehand, and sets the pointers that Start and the getters dereference.
    _engine.GetScenes().RegisterBuilder("Level", [this](engine::Scene& scene) {
        engine::SceneObject& units = scene.CreateObject("Units");
        _unitsManager = &units.AddComponent<UnitsManager>();
        _unitsPool = &units.AddComponent<UnitsPool>(_templates);
        units.AddComponent<Driver>(*this);
        if (_options.Defence) {
            AddEffects(scene);
        }
        _parts = LevelSceneBuilder::Build(scene, _record);
    });
}

LevelHarness::~LevelHarness() = default;

const Enemy& LevelHarness::GetEnemy(std::string_view id) const
{
    const Enemy* enemy = _content.Content().Enemies().Find(id);
    if (enemy == nullptr) {
        ADD_FAILURE() << "no enemy " << id;
        // ADD_FAILURE only records the failure and carries on, and there is no enemy to return a
        // reference to.
        std::abort();
    }
    return *enemy;
}

void LevelHarness::LoadScene(std::string_view sceneName)
{
    std::vector<ContentProblem> problems;
    std::vector<LocalizationKeyUse> keys;
    const LevelSceneLoader loader(std::filesystem::path(GRIDHOLD_DATA_SOURCE_DIR) / "scenes",
                                  [this](std::string_view id) { return _content.Content().Enemies().Find(id); });
    std::unique_ptr<LevelScene> scene = loader.Load(sceneName, problems, keys);
    // Every problem fails the test, yet the scene is still built if the loader returned one. The
    // ASSERT below leaves only this method, so a caller carries on even when there is no scene.
    for (const ContentProblem& problem : problems) {
        ADD_FAILURE() << problem.ToString();
    }
    ASSERT_NE(scene, nullptr);
    BuildScene(std::move(*scene));
}

void LevelHarness::BuildScene(LevelScene record)
{
    _record = std::move(record);
    _engine.GetScenes().LoadScene("Level");
    Start();
}

void LevelHarness::AddEffects(engine::Scene& scene)
{
    // The effects the towers' projectiles name, each on its own particle system.
    FXManagerConfig config;
    engine::SceneObject& effects = scene.CreateObject("Effects");
    for (const auto& unit : _content.Content().Units().All()) {
        for (const ProjectileConfig& projectile : unit->Projectiles()) {
            // Projectiles may share an effect name. The first one creates the particle system and
            // later ones find it in the list, so two projectiles with the same explosion give one
            // child object.
            const auto known = std::find_if(config.ParticleSystems.begin(), config.ParticleSystems.end(),
                                            [&](const FXContainer& container) { return container.FxName == projectile.ExplosionEffectName; });
            if (known == config.ParticleSystems.end()) {
                auto& system = effects.CreateChild(projectile.ExplosionEffectName).AddComponent<engine::ParticleSystem>();
                config.ParticleSystems.push_back({projectile.ExplosionEffectName, &system});
            }
        }
    }
    _effects = &effects.AddComponent<FXManager>(std::move(config));
}

// The order matters: the scenario is initialised before its enemy limit and its pool plan are
// read, and the plan is trimmed to the options before the pool is filled from it. The effects
// exist only when Defence is on, hence the null check.
void LevelHarness::Start()
{
    if (_effects != nullptr) {
        _effects->Init();
    }
    GetMap().Init(_content.Level(_options.Level));
    GetScenario().Init(_unitsPool, _options.Difficulty);
    _unitsManager->Init(16, GetScenario().EnemyCountLimit());
    const Side& side = *_world.Context().GetSide();
    UnitsPoolPlan plan = UnitsPoolPlan::ForSide(side, GetScenario());
    if (_options.Defence || _options.SpecialUnits) {
        _unitsPool->PrepareSpecs(side);
    }
    // The enemies of the side's enemy sets always get pools; towers, bullets, abilities and
    // boosters only on request.
    if (!_options.Defence) {
        plan.Towers.clear();
        plan.Bullets.clear();
    }
    if (!_options.SpecialUnits) {
        plan.Abilities.clear();
        plan.Boosters.clear();
    }
    _unitsPool->Init(*_unitsManager, plan);
    _playing = true;
}

void LevelHarness::Step()
{
    _engine.Tick(engine::Time::FixedStep);
}

void LevelHarness::RunSeconds(double seconds)
{
    // Adding a half before the cast rounds to the nearest step, so a quotient of 49.9999 gives 50
    // steps where plain truncation would give 49.
    const auto steps = static_cast<long long>(seconds / engine::Time::FixedStep + 0.5);
    for (long long step = 0; step < steps; ++step) {
        Step();
    }
}

bool LevelHarness::RunUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // The condition is tested before each step and once more after the last. One that already
    // holds costs no step, and one that the final step fulfils still counts.
    const auto steps = static_cast<long long>(maxSeconds / engine::Time::FixedStep + 0.5);
    for (long long step = 0; step < steps; ++step) {
        if (condition()) {
            return true;
        }
        Step();
    }
    return condition();
}

} // namespace gridhold::test
