#pragma once

#include "scenarios/TestScenes.h"

#include "content/abilities/Ability.h"
#include "content/abilities/Booster.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/AbilitiesManager.h"
#include "game/abilities/BoostersManager.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/input/InputRouter.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/map/EnemyPath.h"
#include "game/map/Map.h"
#include "game/map/MapRoadLayer.h"
#include "game/progress/CampaignProgress.h"
#include "engine/ui/UiButton.h"
#include "game/ui/AbilityButton.h"
#include "game/ui/AbilityPanels.h"
#include "game/ui/BoosterButton.h"
#include "game/ui/TapElement.h"
#include "game/world/CampaignGameContext.h"

#include <gtest/gtest.h>

#include <string_view>

namespace gridhold::test {

// The open field of the battlefield tests, with the Alliance side's abilities and boosters set up
// as the level controller sets them up, their buttons tapped as a finger taps them. The road is the row y = 0.5;
// the map spans x -10..10 and y -6..6.
class SpecialUnitsLevel {
public:
    struct Options {
        std::vector<TestContent::Edit> Edits;
        CampaignMode Mode = CampaignMode::Normal;
        bool DisableAbilities = false;
    };

    static constexpr engine::Vector2 RoadTile {-4.5f, 0.5f};
    static constexpr engine::Vector2 GrassTile {-4.5f, 3.5f};

    SpecialUnitsLevel() : SpecialUnitsLevel(Options {}) {}
    explicit SpecialUnitsLevel(Options options) : harness(HarnessOptions(std::move(options.Edits)))
    {
        harness.Context().SetCampaignMode(options.Mode);
        harness.BuildScene(TestScenes::Field());
        engine::SceneObject& object = harness.GetMap().GetScene().CreateObject("Managers");
        hud = &object.AddComponent<AbilityPanels>(harness.App().Texts());
        abilities = &object.AddComponent<AbilitiesManager>();
        boosters = &object.AddComponent<BoostersManager>();
        object.AddComponent<Cooldowns>(*abilities);
        router = &InputRouter::Instance(harness.GetEngine());
        router->Reset();
        CampaignGameContext& context = harness.Context();
        abilities->Init(*router, context, &harness.GetMap(), harness.GetUnitsPool(), harness.GetUnitsManager(), *boosters,
                        *hud, options.DisableAbilities);
        boosters->Init(*router, context, &harness.GetMap(), harness.GetUnitsPool(), harness.GetUnitsManager(), *abilities,
                       *hud);
    }

    const Ability& GetAbility(std::string_view id) const { return *harness.Content().Abilities().Find(id); }
    const Booster& GetBooster(std::string_view id) const { return *harness.Content().Boosters().Find(id); }
    CampaignProgress& Progress() { return *harness.App().GetCampaignProgress(harness.Context()); }

    gridhold::AbilityButton& AbilityButton(std::string_view id) const
    {
        for (gridhold::AbilityButton* button : hud->AbilityButtons()) {
            if (button->TargetAbility().Id() == id) {
                return *button;
            }
        }
        ADD_FAILURE() << "no button for " << id;
        std::abort();
    }

    gridhold::BoosterButton& BoosterButton(std::string_view id) const
    {
        for (gridhold::BoosterButton* button : hud->BoosterButtons()) {
            if (button->TargetBooster().Id() == id) {
                return *button;
            }
        }
        ADD_FAILURE() << "no button for " << id;
        std::abort();
    }

    // A tap on the button; false when it took none (disabled, or none left).
    static bool Press(gridhold::AbilityButton& button) { return TapElement(button.Button()); }
    static bool Press(gridhold::BoosterButton& button) { return TapElement(button.Button()); }
    bool PressPanelToggle() const { return TapElement(hud->PanelToggle()); }

    // Lets the ability's whole cooldown run.
    void WaitForCooldown(std::string_view id) { harness.RunSeconds(GetAbility(id).Cooldown() + 0.02); }

    // A tap on the battlefield as the level controller offers it: abilities first, then boosters.
    bool Tap(engine::Vector2 position) { return abilities->ProcessClick(position) || boosters->ProcessClick(position); }

    // An enemy walking the Main path from x = -10 to the base, `startDelta` seconds down it.
    EnemyBaseController& SpawnWalking(std::string_view id, float startDelta)
    {
        const EnemyPath& path = harness.GetPath("Main");
        EnemyBaseController* enemy =
            harness.GetUnitsPool().SpawnEnemy(harness.GetEnemy(id).Template(), engine::Vector3(path.StartPoint().Point));
        EXPECT_NE(enemy, nullptr);
        enemy->SetPath(path, nullptr, startDelta);
        return *enemy;
    }

    // An enemy of the shipped or test definitions put at the point, for effects that run while
    // the level stands still.
    EnemyBaseController& SpawnEnemy(std::string_view id, engine::Vector2 position, std::string_view path = "Main")
    {
        EnemyBaseController* enemy =
            harness.GetUnitsPool().SpawnEnemy(harness.GetEnemy(id).Template(), engine::Vector3(position));
        EXPECT_NE(enemy, nullptr);
        enemy->SetPath(harness.GetPath(path), nullptr, 0.0f);
        enemy->GetNode().SetPosition(engine::Vector3(position));
        return *enemy;
    }

    // Its markers show while the road is highlighted.
    MapRoadLayer& RoadLayer() const { return *harness.GetMap().GetScene().FindComponent<MapRoadLayer>(true); }

    engine::SilentAudioDevice& Audio() { return dynamic_cast<engine::SilentAudioDevice&>(harness.GetEngine().GetAudio()); }

    LevelHarness harness;
    AbilityPanels* hud = nullptr;
    AbilitiesManager* abilities = nullptr;
    BoostersManager* boosters = nullptr;
    InputRouter* router = nullptr;

private:
    // The level controller advances the cooldowns after the registry every fixed step.
    class Cooldowns : public engine::Component {
    public:
        explicit Cooldowns(AbilitiesManager& abilities) : _abilities(abilities) {}

    protected:
        void OnFixedUpdate() override { _abilities.Process(); }

    private:
        AbilitiesManager& _abilities;
    };

    static LevelHarness::Options HarnessOptions(std::vector<TestContent::Edit> edits)
    {
        std::vector<TestContent::Edit> all = TestScenes::Enemies();
        all.insert(all.end(), edits.begin(), edits.end());
        return {.Edits = std::move(all), .SpecialUnits = true};
    }
};

} // namespace gridhold::test
