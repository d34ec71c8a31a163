/*
 * Sets up the campaign's end scene: a canvas with a dark background and an end screen that is
 * given the epilogue's text keys. The keys are derived from the campaign's id, and the callback
 * handed to the screen loads the levels menu.
 */
#include "game/ui/UIEndGameMenu.h"

#include "content/levels/CampaignInfo.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/app/AppServices.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/UICampaignEndScreen.h"
#include "game/ui/UILevelsMenu.h"
#include "game/world/CampaignGameContext.h"

#include <cctype>

namespace gridhold {

UICampaignEndScreen& UIEndGameMenu::Build(engine::Scene& scene, const MenuServices& services)
{
    AppServices& app = *services.App;
    auto& canvas = scene.CreateObject("EndCampaign").AddComponent<engine::UiCanvas>();
    canvas.SetLocalization(&app.Texts());
    canvas.GetSceneObject().AddComponent<engine::UiImage>().SetColor({0.03f, 0.04f, 0.06f, 1.0f});
    std::string prefix = "EPILOGUE_";
    if (const CampaignInfo* campaign = app.GetGame().GetContext()->GetCampaign()) {
        for (const char letter : campaign->Id()) {
            // toupper is undefined for negative values, which a plain char may hold, hence the
            // cast to unsigned char.
            prefix += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
    }
    std::vector<std::string> pages;
    // Pages are numbered from 1 and the first missing number ends the list: with keys 1, 2 and 4,
    // only two pages are shown.
    for (int page = 1; app.Texts().HasKey(prefix + "_" + std::to_string(page)); ++page) {
        pages.push_back(prefix + "_" + std::to_string(page));
    }
    engine::RectTransform& root = canvas.CreateChild("Epilogue");
    root.Stretch();
    engine::Scene* owner = &scene;
    auto& screen = UICampaignEndScreen::Create(root, pages, [owner] {
        SceneLoader::Instance(owner->GetEngine()).LoadLevel(UILevelsMenu::SceneName, false, false);
    });
    return screen;
}

} // namespace gridhold
