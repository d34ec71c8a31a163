#pragma once

#include "engine/ui/UiTestStage.h"
#include "game/progress/TemporaryDataFolder.h"
#include "game/progress/TestContent.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignProgress.h"
#include "game/shell/HeadlessAnalytics.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/MenuScenes.h"
#include "game/ui/MenuServices.h"
#include "game/world/CampaignGameContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gridhold::test {

// The menu scenes on the shipped content, headless, with the player's progress in a fresh
// folder; taps land where the layout put the elements.
class MenuTestStage {
public:
    explicit MenuTestStage(const std::vector<TestContent::Edit>& edits = {}) : content(edits), app(content.Content(), folder.Path())
    {
        RegisterMenuScenes(stage.engine.GetScenes(), MenuServices {&app, [this] { ++quits; }, &analytics});
    }

    void Load(const char* scene)
    {
        stage.engine.GetScenes().LoadScene(scene);
        Run(0.1);
    }

    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds; t += 0.02) {
            stage.engine.Tick(0.02);
        }
    }

    void Tap(const engine::Component& element)
    {
        std::vector<engine::UiCanvas*> canvases;
        engine::UiCanvas::CollectCanvases(stage.engine, canvases);
        for (engine::UiCanvas* canvas : canvases) {
            canvas->RefreshLayout();
        }
        stage.Tap(1, element.GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center());
        // Switches and popups take half a second.
        Run(0.8);
    }

    template <typename T>
    T& Find()
    {
        T* found = stage.engine.FindComponent<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    std::shared_ptr<CampaignGameContext> Context() { return app.GetGame().GetContext(); }
    CampaignProgress& Record() { return *app.GetCampaignProgress(*Context()); }
    // The context on a campaign in a campaign mode, its record entered once.
    CampaignProgress& Enter(const char* campaign, CampaignMode mode = CampaignMode::Normal)
    {
        Context()->SetCampaign(&content.Campaign(campaign));
        Context()->SetCampaignMode(mode);
        Record().IsInitialized = true;
        return Record();
    }

    TestContent content;
    TemporaryDataFolder folder;
    engine::testing::UiTestStage stage;
    AppServices app;
    HeadlessAnalytics analytics;
    int quits = 0;
};

} // namespace gridhold::test
