/*
 * Builds and drives a playable level for gameplay tests without a window or real time. The
 * constructor applies the options in a fixed order: content edits, campaign context, earlier
 * progress, world, then the scenes, and last it looks up the components the getters hand out.
 * After that a test alternates between advancing fixed frames and tapping. The tap and choose
 * helpers advance frames themselves, so game time passes during them. Setup that cannot succeed
 * aborts the process, while a wait that runs out returns false for the test to judge.
 */
#include "GameplayTestLevel.h"

#include "content/levels/CampaignLevel.h"
#include "content/levels/LevelSettings.h"
#include "content/scenes/LevelSceneLoader.h"
#include "content/units/Unit.h"
#include "content/units/UnitLevel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/input/GameplayCamera.h"
#include "game/level/Gameplay.h"
#include "game/level/UnitsPool.h"
#include "game/map/Map.h"
#include "game/progress/CampaignProgress.h"
#include "game/shell/IInterstitialListener.h"
#include "engine/ui/UiButton.h"
#include "game/ui/CloudButton.h"
#include "game/ui/CloudControls.h"
#include "game/ui/CloudMenu.h"
#include "game/ui/TapElement.h"
#include "game/waves/Scenario.h"
#include "game/world/CampaignGameContext.h"

#include <gtest/gtest.h>

namespace gridhold::test {

// Answers the latest request: the kept listener gets the last tag in Tags. At least one
// ShowInterstitial must have come first; without one the assertion fails and returns before the
// empty Tags is read.
void RecordingAds::Complete()
{
    ASSERT_NE(_listener, nullptr);
    _listener->AdsComplete(Tags.back());
}

namespace {

std::unique_ptr<LevelScene> ShippedScene(const ContentDatabase& content, const std::string& sceneName)
{
    const LevelSceneLoader loader(std::filesystem::path(GRIDHOLD_DATA_SOURCE_DIR) / "scenes",
                                  [&content](std::string_view id) { return content.Enemies().Find(id); });
    std::vector<ContentProblem> problems;
    std::vector<LocalizationKeyUse> keys;
    std::unique_ptr<LevelScene> scene = loader.Load(sceneName, problems, keys);
    // Each content problem fails the running test but does not stop it, so one run lists them all
    // and the caller still gets whatever scene was loaded.
    for (const ContentProblem& problem : problems) {
        ADD_FAILURE() << problem.ToString();
    }
    return scene;
}

} // namespace

namespace {

std::shared_ptr<CampaignGameContext> ChosenContext(const ContentDatabase& content, const CampaignLevel& level,
                                                   const GameplayTestLevel::Options& options)
{
    // The campaign is derived from the level's id, so a test that names a level need not name its
    // campaign as well.
    auto context = std::make_shared<CampaignGameContext>(content.GetLevelSettings().GetCampaignForLevel(level.Id()));
    context->SetLevel(&level);
    context->SetLevelMode(options.Mode);
    context->SetCampaignMode(options.Campaign);
    context->SetDifficultyLevel(options.Difficulty);
    return context;
}

} // namespace

GameplayTestLevel::GameplayTestLevel(Options options)
    : _content(options.Edits), _app(Content(), _folder.Path()),
      _world(_app, ChosenContext(Content(), _content.Level(options.Level), options))
{
    const CampaignLevel& level = _content.Level(options.Level);
    _app.GetGame().Provide(_world.SharedContext());
    // Earlier progress has to be in place before the scenes load below, so that the level is built
    // for a player who already has it.
    if (options.Progress) {
        options.Progress(*_app.GetCampaignProgress(*_world.SharedContext()), Content());
    }
    _engine.SetWorld(&_world);

    _scene = options.Scene ? std::make_unique<LevelScene>(options.Scene(Content()))
                           : ShippedScene(Content(), level.GetSceneName(options.Mode));
    // A constructor cannot return early through a gtest assertion, and the builder below
    // dereferences the scene, so the process ends here.
    if (_scene == nullptr) {
        std::abort();
    }
    _builder.emplace(Content(), *_scene, _presentation, GameplaySceneBuilder::Services {_loader, _ads, _analytics});
    _builder->Register(_engine.GetScenes());
    _engine.GetInput().SetSource(&_input);
    _engine.GetScenes().LoadScene(_scene->Name);
    // Additive loading keeps the level's own scene in place beside the shared one. The lookups
    // below therefore search the whole engine for components that may sit in either scene.
    engine::Scene* gameplay = _engine.GetScenes().LoadScene(GameplaySceneBuilder::SceneName, engine::LoadSceneMode::Additive);
    _gameplay = gameplay->FindComponent<Gameplay>();
    _scenario = _engine.FindComponent<Scenario>();
    _map = _engine.FindComponent<Map>();
    _unitsPool = _engine.FindComponent<UnitsPool>();
    if (_gameplay == nullptr || _scenario == nullptr || _map == nullptr || _unitsPool == nullptr) {
        std::abort();
    }
}

GameplayTestLevel::~GameplayTestLevel() = default;

std::function<void(CampaignProgress&, const ContentDatabase&)> GameplayTestLevel::LevelsResearched(std::string unitId, int level)
{
    return [unitId = std::move(unitId), level](CampaignProgress& progress, const ContentDatabase& content) {
        const Unit* unit = content.Units().Find(unitId);
        ASSERT_NE(unit, nullptr) << unitId;
        const std::vector<const UnitLevel*> levels = unit->GetLevels();
        // Index 0 is the unit's first level and is not bought. A level of 3 buys levels[1] and
        // levels[2], and a level of 1 buys nothing. The argument must not exceed the unit's number
        // of levels, as the index is not checked. Points for each purchase are given just before
        // it.
        for (std::size_t index = 1; index < static_cast<std::size_t>(level); ++index) {
            progress.GiveResearchPoints(levels[index]->GetPrice(), false);
            ASSERT_TRUE(progress.BuyUpgrade(*unit, *levels[index])) << levels[index]->GetId();
        }
    };
}

const Enemy& GameplayTestLevel::GetEnemy(std::string_view id) const
{
    const Enemy* enemy = Content().Enemies().Find(id);
    if (enemy == nullptr) {
        ADD_FAILURE() << "no enemy " << id;
        std::abort();
    }
    return *enemy;
}

void GameplayTestLevel::RunFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        _engine.Tick(engine::Time::FixedStep);
    }
}

void GameplayTestLevel::RunSeconds(double seconds)
{
    // Adding 0.5 rounds to the nearest frame instead of cutting off. With a step of 0.02, for
    // example, a quotient of 149.999 still gives 150 frames.
    RunFrames(static_cast<int>(seconds / engine::Time::FixedStep + 0.5));
}

bool GameplayTestLevel::RunUntil(const std::function<bool()>& condition, double maxSeconds)
{
    const int frames = static_cast<int>(maxSeconds / engine::Time::FixedStep + 0.5);
    // The condition is tested before each frame, so one that already holds costs no time. The
    // extra call after the loop lets the last frame count, which means the condition may run twice
    // on success and should have no side effects.
    for (int frame = 0; frame < frames && !condition(); ++frame) {
        RunFrames(1);
    }
    return condition();
}

void GameplayTestLevel::Tap(engine::Vector2 worldPoint)
{
    // The point is converted with the camera as it stands now, before the tap's own three frames
    // run.
    TapScreen(_world.Camera()->GetTargetCamera()->WorldToScreenPoint(worldPoint));
}

void GameplayTestLevel::TapScreen(engine::Vector2 screenPoint)
{
    _input.TouchDown(0, screenPoint);
    RunFrames(1);
    _input.TouchUp(0);
    // The lifted finger is reported once more; the tap counts in the frame after.
    RunFrames(2);
}

bool GameplayTestLevel::TapWhenReady(engine::UiPointerHandler& element, double maxSeconds)
{
    const int frames = static_cast<int>(maxSeconds / engine::Time::FixedStep + 0.5);
    // Every try comes before a frame, so success adds no frame here, and a time that rounds to
    // zero frames makes no try at all.
    for (int frame = 0; frame < frames; ++frame) {
        if (TapElement(element)) {
            return true;
        }
        RunFrames(1);
    }
    return false;
}

bool GameplayTestLevel::ChooseTower(const Unit& unit)
{
    CloudButton* button = Clouds().TowerButtonFor(unit);
    return button != nullptr && ChooseInCloud(button->Button());
}

bool GameplayTestLevel::ChooseUpgrade()
{
    return ChooseInCloud(Clouds().UpgradeButton().Button());
}

bool GameplayTestLevel::ChooseSell()
{
    return ChooseInCloud(Clouds().SellButton().Button());
}

bool GameplayTestLevel::ChooseInCloud(engine::UiButton& button)
{
    // True needs both halves: the tap landed within TapWhenReady's default second, and both clouds
    // were unlocked within one more.
    if (!TapWhenReady(button)) {
        return false;
    }
    // A cloud still scaling out keeps the next one from opening.
    return RunUntil([this] { return !Clouds().PlacementCloud().IsLocked() && !Clouds().DetailsCloud().IsLocked(); }, 1.0);
}

} // namespace gridhold::test
