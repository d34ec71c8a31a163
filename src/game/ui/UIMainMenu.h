#pragma once

#include "content/Enums.h"
#include "game/ui/IMenuBack.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIMenu.h"

#include <memory>
#include <vector>

namespace gridhold::engine {
class RectTransform;
class Scene;
class SceneObject;
}

namespace gridhold {

class CampaignInfo;
class CampaignProgress;
class SoundSettingsPanel;
class UICampaignSelectView;
class UIPopupManager;

// The main menu: the start screen (play, settings, language, quit), the game-mode popup, the
// campaign cards, the difficulty screen and the Hardcore warning. It fills in the game context
// and opens the campaign's map.
class UIMainMenu final : public UIMenu, public IMenuBack {
public:
    static constexpr const char* SceneName = "MainMenu";
    static constexpr const char* HardcoreUnlockedKey = "IsHardcoreUnlocked";

    // Builds the menu in the scene.
    static UIMainMenu& Build(engine::Scene& scene, const MenuServices& services);

    explicit UIMainMenu(const MenuServices& services);
    ~UIMainMenu() override;

    void ShowStartScreen();
    void ShowSettings();
    void ShowCampaignScreen();
    void ShowModePopup();
    void SelectCampaignMode();
    void SelectHardcoreMode();
    void SelectSurvivalMode();
    void StartNewGame(const CampaignInfo& campaign);
    void ResetProgressAndStartNewGame();
    void SelectDifficulty(DifficultyLevel difficulty);
    void GotoLevelsMenu(const CampaignInfo& campaign);

    bool GoBack() override;

    UIPopupManager& Popups() const { return *_popups; }
    const std::vector<UICampaignSelectView*>& CampaignViews() const { return _campaignViews; }

protected:
    void OnScreenFaded() override;

private:
    void BuildStartScreen(engine::RectTransform& canvas);
    void BuildCampaignScreen(engine::RectTransform& canvas);
    void BuildDifficultyScreen(engine::RectTransform& canvas);
    void BuildHardcoreWarningScreen(engine::RectTransform& canvas);
    // The record of the context's campaign in its campaign mode.
    CampaignProgress& CurrentRecord() const;
    engine::RectTransform& AddScreen(engine::RectTransform& canvas, const char* name, const char* titleKey);
    void AddBackButton(engine::RectTransform& screen);

    MenuServices _services;
    UIPopupManager* _popups = nullptr;
    std::unique_ptr<SoundSettingsPanel> _settings;
    engine::SceneObject* _startScreen = nullptr;
    engine::SceneObject* _campaignScreen = nullptr;
    engine::SceneObject* _difficultyScreen = nullptr;
    engine::SceneObject* _hardcoreWarningScreen = nullptr;
    std::vector<UICampaignSelectView*> _campaignViews;
    engine::SubscriptionSet _subscriptions;
    bool _modePopupShowed = false;
};

} // namespace gridhold
