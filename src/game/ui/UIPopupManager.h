#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/PopupParameters.h"

#include <memory>
#include <string>
#include <vector>

namespace gridhold::engine {
class Engine;
class Localization;
class UiCanvas;
class UiImage;
}

namespace gridhold {

class UIDialogPopup;
class UIMessagePopup;
class UIPopup;
class UISelectionPopup;

// The popups of one scene and the darkening backdrop behind them. Every Show* darkens the screen
// and slides its popup in on top of whatever is open (there is no queue); the backdrop fades out
// as soon as any popup starts to hide.
class UIPopupManager : public engine::Component {
public:
    static constexpr int SortOrder = 50;
    static constexpr float BackdropAlpha = 0.75f;

    // The manager of the loaded scenes; null, with the error logged, when there is none.
    static UIPopupManager* Instance(engine::Engine& engine);

    engine::Event<const std::string&> PopupWasShown;

    // Builds the canvas, the backdrop and the standard popups on this object.
    void Build(const engine::Localization& texts);
    // The canvas the popups are drawn on, for the scene's own popups.
    engine::UiCanvas& Canvas() const { return *_canvas; }
    // A scene's own popups: the level details and the new-tower popups.
    void SetLevelDetailsPopup(UIPopup& popup);
    void SetNewTowerPopups(UIPopup& single, UIPopup& both);

    void ShowDialogPopup(std::string title, std::string question, std::function<void()> yes, std::function<void()> no);
    void ShowMessagePopup(std::string title, std::string message);
    void ShowSelectPopup(std::string title, std::vector<SelectPopupItem> items);
    void ShowLevelDetailsPopup(const CampaignLevel& level);
    void ShowNewTowerPopup(const Unit& unit);
    void ShowNewTowersPopup(const Unit& first, const Unit& second);
    void HideSelectionPopup(bool animate);

    // Hides the popup shown last that is still open; false when none is.
    bool HideTopPopup();
    bool IsAnyPopupShown() const;

    UIDialogPopup& Dialog() const { return *_dialogPopup; }
    UIMessagePopup& Message() const { return *_messagePopup; }
    UISelectionPopup& Selection() const { return *_selectionPopup; }
    const engine::UiImage& Backdrop() const { return *_backgroundTilt; }

    float AnimationTime = 0.5f;
    engine::Ease ShowAnimationType = engine::Ease::Linear;
    engine::Ease HideAnimationType = engine::Ease::Linear;

private:
    void Manage(UIPopup& popup);
    void Show(UIPopup* popup, std::shared_ptr<const PopupParameters> parameters, bool managerEases);
    void ShowTilt();
    void HideTilt();
    engine::TweenHandle& FadeBackdrop(float from, float to);

    engine::UiCanvas* _canvas = nullptr;
    engine::UiImage* _backgroundTilt = nullptr;
    engine::TweenHandle _backgroundTween;
    UIDialogPopup* _dialogPopup = nullptr;
    UIMessagePopup* _messagePopup = nullptr;
    UISelectionPopup* _selectionPopup = nullptr;
    UIPopup* _levelDetailsPopup = nullptr;
    UIPopup* _newSingleTowerPopup = nullptr;
    UIPopup* _newDoubleTowerPopup = nullptr;
    // Shown popups, the last shown last.
    std::vector<UIPopup*> _shown;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
