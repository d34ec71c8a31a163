#include "game/sim/Simulation.h"

#include "content/ContentLoader.h"
#include "content/enemies/Enemy.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/LevelSettings.h"
#include "content/scenes/LevelSceneLoader.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiEventSystem.h"
#include "game/abilities/AbilitiesManager.h"
#include "game/abilities/BoostersManager.h"
#include "game/app/AppServices.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/input/DesktopInputHandler.h"
#include "game/input/InputRouter.h"
#include "game/level/Gameplay.h"
#include "game/level/GameplaySceneBuilder.h"
#include "game/level/LevelRewards.h"
#include "game/level/UnitsPool.h"
#include "game/map/Map.h"
#include "game/map/MapObject.h"
#include "game/map/TileController.h"
#include "game/shell/HeadlessAnalytics.h"
#include "game/shell/HeadlessSceneLoader.h"
#include "game/shell/NoAdNetwork.h"
#include "game/shell/SoundManager.h"
#include "game/sim/FullStateHash.h"
#include "game/sim/GreedyBot.h"
#include "game/sim/SimulationDataFolder.h"
#include "game/sim/SimulationObserver.h"
#include "game/sim/SimulationOptions.h"
#include "game/sim/SimulationRecorder.h"
#include "game/sim/StateHash.h"
#include "game/towers/TowerBaseController.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/GameplayPresentation.h"
#include "game/ui/GameplayReferences.h"
#include "game/ui/IGameplayPresentation.h"
#include "game/ui/LevelMenus.h"
#include "game/waves/EnemyWave.h"
#include "game/waves/Scenario.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <cmath>

namespace gridhold {
namespace {

constexpr const char* NoBot = "none";

// The configuration of a run and the level it plays, checked before anything is built.
struct LoadedLevel {
    // Level and Campaign are looked up in this database, so it has to live as long as they are
    // used. Being held by pointer, it keeps its address when the struct is moved out of LoadLevel.
    std::unique_ptr<ContentDatabase> Content;
    const CampaignLevel* Level = nullptr;
    const CampaignInfo* Campaign = nullptr;
    std::unique_ptr<LevelScene> Scene;
};

std::string DescribeProblems(const std::vector<ContentProblem>& problems)
{
    std::string text = "the content has " + std::to_string(problems.size()) + " problem(s):";
    for (const ContentProblem& problem : problems) {
        text += "\n  " + problem.ToString();
    }
    return text;
}

// Nothing, with the reason in `error`, when the content has problems or no campaign has the level.
std::optional<LoadedLevel> LoadLevel(const SimulationOptions& options, std::string& error)
{
    ContentLoadResult loaded = ContentLoader::Load(options.ContentFolder);
    if (loaded.Content == nullptr) {
        error = DescribeProblems(loaded.Problems);
        return std::nullopt;
    }
    LoadedLevel level;
    level.Content = std::move(loaded.Content);
    const ContentDatabase& content = *level.Content;
    level.Level = content.CampaignLevels().Find(options.LevelId);
    level.Campaign = content.GetLevelSettings().GetCampaignForLevel(options.LevelId);
    // A level that exists but belongs to no campaign is refused with the same message as an
    // unknown one, because the context needs both.
    if (level.Level == nullptr || level.Campaign == nullptr) {
        error = "no campaign has a level '" + options.LevelId + "'";
        return std::nullopt;
    }
    const LevelSceneLoader scenes(options.ContentFolder / "scenes",
                                  [&content](std::string_view id) { return content.Enemies().Find(id); });
    std::vector<ContentProblem> problems;
    std::vector<LocalizationKeyUse> keyUses;
    level.Scene = scenes.Load(level.Level->GetSceneName(options.Mode), problems, keyUses);
    // A scene that did load is still refused if loading it reported a problem, so a run doesn't
    // start on a partly read level.
    if (level.Scene == nullptr || !problems.empty()) {
        error = DescribeProblems(problems);
        return std::nullopt;
    }
    return level;
}

// The level's interface as every run builds it; with desktop input the battlefield takes the
// window's camera keys and wheel too, so a window's recorded game moves its camera headless.
class HeadlessPresentation final : public IGameplayPresentation {
public:
    HeadlessPresentation(GameplayPresentation& level, bool desktopInput) : _level(level), _desktopInput(desktopInput) {}

    void Build(engine::Scene& scene, GameplayReferences& references) override
    {
        _level.Build(scene, references);
        if (_desktopInput) {
            references.Input = &_level.Hud().GetHudObject().AddComponent<DesktopInputHandler>();
        }
    }

private:
    GameplayPresentation& _level;
    bool _desktopInput;
};

// The choice the level menu would have made before loading the level.
std::shared_ptr<CampaignGameContext> ChosenContext(const LoadedLevel& loaded, const SimulationOptions& options)
{
    auto context = std::make_shared<CampaignGameContext>(loaded.Campaign);
    context->SetLevel(loaded.Level);
    context->SetLevelMode(options.Mode);
    context->SetCampaignMode(options.Campaign);
    context->SetDifficultyLevel(options.Difficulty);
    return context;
}

// Copies the figures the victory menu of the won mode was shown, as the player would read them.
void ReadVictoryFigures(const GameplayPresentation& presentation, SimulationResult& result)
{
    if (const auto& normal = presentation.LevelCompleteMenu().Shown()) {
        result.Stars = normal->Stars;
        result.ResearchPointsEarned = normal->ResearchPointsEarned;
        result.CoinsEarned = normal->TotalReward;
        return;
    }
    // The challenge figures supply points and coins, while the stars are a constant. If no victory
    // menu was shown, neither part writes anything and the result keeps its defaults.
    for (const auto* menu : {&presentation.HeroicLevelCompleteMenu(), &presentation.IronLevelCompleteMenu()}) {
        if (const auto& figures = menu->Shown()) {
            result.Stars = LevelRewards::ChallengeStars;
            result.ResearchPointsEarned = figures->ResearchPointsEarned;
            result.CoinsEarned = figures->TotalReward;
        }
    }
}

void HashEnemies(StateHash& hash, const IUnitsRegistry::Enemies& enemies)
{
    // The count goes in first to mark where a list ends. Otherwise surface enemies a, b with air
    // enemy c would feed the same values as surface enemy a with air enemies b, c. The order
    // within the registry's lists is part of the hash too.
    hash.Add(static_cast<int>(enemies.size()));
    for (const EnemyBaseController* enemy : enemies) {
        const engine::Vector3 position = enemy->GetNode().GetPosition();
        // An enemy without a unit adds an empty id, so each enemy still contributes six values.
        hash.Add(enemy->Unit() != nullptr ? std::string_view(enemy->Unit()->Id()) : std::string_view());
        hash.Add(position.x);
        hash.Add(position.y);
        hash.Add(enemy->CurrentHealth());
        hash.Add(enemy->CurrentShield());
        hash.Add(enemy->DistanceToBase());
    }
}

std::string HashLevelState(const Gameplay& gameplay, const Scenario& scenario, Map& map, const IUnitsRegistry& units,
                           const engine::Time& time)
{
    StateHash hash;
    hash.Add(static_cast<int>(gameplay.GetState()));
    hash.Add(gameplay.Lifes());
    hash.Add(gameplay.Money());
    hash.Add(scenario.CurrentWaveIndex());
    hash.Add(static_cast<std::int64_t>(time.FixedStepCount()));
    HashEnemies(hash, units.GetActiveEnemies());
    HashEnemies(hash, units.GetActiveAirEnemies());
    // Cells in the map's fixed order: what stands on them and how it fares.
    for (const TileController* tile : map.GetAllTiles()) {
        // A cell with nothing on it gives null, fails both casts and adds nothing. The cell's id
        // goes in ahead of the level or health, so the same tower on another cell changes the
        // input.
        const BaseBehaviour* inner = tile->GetInnerObject();
        if (const auto* tower = dynamic_cast<const TowerBaseController*>(inner)) {
            hash.Add(tile->TileId());
            hash.Add(tower->CurrentLevel());
        } else if (const auto* mapObject = dynamic_cast<const MapObject*>(inner)) {
            hash.Add(tile->TileId());
            hash.Add(mapObject->CurrentHealth());
        }
    }
    return hash.ToHex();
}

} // namespace

bool Simulation::IsKnownBot(std::string_view bot)
{
    // A new bot has to be added here, in KnownBots and where Run creates it.
    return bot == NoBot || bot == GreedyBot::Name;
}

std::string Simulation::KnownBots()
{
    return std::string(NoBot) + ", " + GreedyBot::Name;
}

void Simulation::MakeServices(engine::Engine& engine)
{
    SoundManager::Instance(engine);
    engine::UiEventSystem::Instance(engine);
    InputRouter::Instance(engine);
}

std::optional<std::string> Simulation::Ending(const GameplayPresentation& presentation)
{
    // The defeat menus are asked first, so they decide the answer if a victory menu were shown as
    // well.
    if (presentation.LevelDefeatMenu().IsShown()) {
        return "Defeat";
    }
    if (presentation.MissionFailedMenu().IsShown()) {
        return "MissionFailed";
    }
    if (presentation.LevelCompleteMenu().Shown() || presentation.HeroicLevelCompleteMenu().Shown()
        || presentation.IronLevelCompleteMenu().Shown()) {
        return "Victory";
    }
    return std::nullopt;
}

int Simulation::WaveNumber(const Scenario& scenario)
{
    // The index counts from 0 and the started wave adds one: index 0 gives 0 before the first wave
    // begins and 1 once it has. Index 2 gives 2 while the third wave is waiting and 3 when it
    // starts.
    const bool started = scenario.CurrentWave() != nullptr && scenario.CurrentWave()->IsStarted();
    return scenario.CurrentWaveIndex() + (started ? 1 : 0);
}

double Simulation::StepsToSeconds(long long steps)
{
    // Multiplies once instead of adding up, then rounds to whole milliseconds: 151 steps of 0.02 s
    // are 3020 ms, which gives 3.02.
    return std::round(static_cast<double>(steps) * engine::Time::FixedStep * 1000.0) / 1000.0;
}

SimulationOutcome Simulation::Run(const SimulationOptions& options, std::ostream& events)
{
    std::string error;
    std::optional<LoadedLevel> loaded = LoadLevel(options, error);
    if (!loaded) {
        return {std::nullopt, error};
    }
    loaded->Content->CreateBootstrap().InitGameSettings();

    const SimulationDataFolder dataFolder(options.DataFolder);
    if (dataFolder.Path().empty()) {
        return {std::nullopt, dataFolder.Problem()};
    }
    AppServices app(*loaded->Content, dataFolder.Path());
    if (!options.Language.empty() && !app.Texts().SetCurrentLanguage(options.Language)) {
        return {std::nullopt, fmt::format("the content has no language '{}' (it has {})", options.Language,
                                          fmt::join(app.Texts().Languages(), ", "))};
    }
    app.Progress();
    app.GetGame().Provide(ChosenContext(*loaded, options));
    LevelWorld world(app, app.GetGame().GetContext());

    GameplayPresentation presentation;
    presentation.SetPersonReadsCards(options.PersonReadsCards);
    HeadlessSceneLoader sceneLoader;
    NoAdNetwork ads;
    HeadlessAnalytics analytics;
    HeadlessPresentation levelInterface(presentation, options.DesktopInput);
    const GameplaySceneBuilder builder(*loaded->Content, *loaded->Scene, levelInterface, {sceneLoader, ads, analytics});

    const auto started = std::chrono::steady_clock::now();
    engine::Engine engine(options.Seed);
    engine.SetPreferences(std::make_unique<engine::PreferenceStore>(dataFolder.Path() / engine::PreferenceStore::FileName));
    engine.SetWorld(&world);
    builder.Register(engine.GetScenes());
    MakeServices(engine);
    engine.GetScenes().LoadScene(loaded->Scene->Name);
    engine::Scene* shared = engine.GetScenes().LoadScene(GameplaySceneBuilder::SceneName, engine::LoadSceneMode::Additive);
    Gameplay* gameplay = shared->FindComponent<Gameplay>();
    Scenario* scenario = engine.FindComponent<Scenario>();
    Map* map = engine.FindComponent<Map>();
    UnitsPool* pool = engine.FindComponent<UnitsPool>();
    auto* abilities = shared->FindComponent<AbilitiesManager>();
    auto* boosters = shared->FindComponent<BoostersManager>();
    if (gameplay == nullptr || scenario == nullptr || map == nullptr || pool == nullptr || abilities == nullptr
        || boosters == nullptr) {
        return {std::nullopt, "the level's scenes could not be built"};
    }
    const SimulationRecorder recorder(engine.GetTime(), *gameplay, *scenario, *pool, *abilities, *boosters,
                                      options.Events ? &events : nullptr);

    std::optional<GreedyBot> bot;
    if (options.Bot == GreedyBot::Name) {
        bot.emplace(engine, presentation);
    }

    engine::HeadlessPlatform platform;
    const engine::Time& time = engine.GetTime();
    // Steps are the clock: sums of game time drift in their last digits.
    const auto stepLimit = std::llround(options.MaxSeconds / engine::Time::FixedStep);
    // Real time runs on while a card holds the game, so it is bounded too.
    const double realTimeLimit = options.MaxSeconds * 2.0 + 60.0;
    long long nextHashStep = options.HashEvery;
    // Nobody watching is watched by one that does nothing.
    SimulationObserver unobserved;
    SimulationObserver& observer = options.Observer != nullptr ? *options.Observer : unobserved;
    const SimulationFrame frame {engine, presentation, world, *gameplay, *map, *pool, sceneLoader};
    observer.Started(frame, options);
    const bool pastTheEnd = observer.PlaysPastTheEnd();
    while ((pastTheEnd || !Ending(presentation)) && time.FixedStepCount() < stepLimit && time.UnscaledTime() < realTimeLimit) {
        if (!observer.BeforeFrame(frame)) {
            break;
        }
        if (bot) {
            bot->Act();
        }
        platform.RunFrames(engine, 1);
        observer.AfterFrame(engine);
        if (options.HashEvery > 0 && time.FixedStepCount() >= nextHashStep) {
            options.StepHashes(time.FixedStepCount(), FullStateHash::Of(engine));
            nextHashStep = (time.FixedStepCount() / options.HashEvery + 1) * options.HashEvery;
        }
    }
    const auto ended = std::chrono::steady_clock::now();
    observer.Ended(engine);

    SimulationResult result;
    result.Level = loaded->Level->Id();
    result.Mode = EnumName(options.Mode);
    // The context holds what is played from the first step on (a tutorial may override it), and
    // what was asked before it.
    result.Difficulty = EnumName(world.Context().GetDifficultyLevel());
    result.Result = Ending(presentation).value_or("Timeout");
    result.Lives = gameplay->Lifes();
    result.Money = gameplay->Money();
    result.Wave = WaveNumber(*scenario);
    result.TotalWaves = scenario->TotalWavesCount();
    result.EnemiesKilled = recorder.EnemiesKilled();
    result.EnemiesReachedBase = recorder.EnemiesReachedBase();
    result.AbilitiesUsed = recorder.AbilitiesUsed();
    result.BoostersUsed = recorder.BoostersUsed();
    ReadVictoryFigures(presentation, result);
    result.Steps = time.FixedStepCount();
    result.SimSeconds = StepsToSeconds(time.FixedStepCount());
    result.WallMs = std::chrono::duration<double, std::milli>(ended - started).count();
    result.StateHash = HashLevelState(*gameplay, *scenario, *map, world.Units(), time);
    return {result, {}};
}

} // namespace gridhold
