/*
 * Draws the card over a headless one and keeps the two closing together. Show fills the widgets
 * built by OnCreate, opens the panel and starts the fade-in. A press starts the fade-out, whose
 * completion hides the panel and presses the headless card's close. Both ways of closing then pass
 * through the headless OnClose, which raises this screen's own.
 */
#include "game/ui/NewEnemyMenuScreen.h"

#include "content/enemies/Enemy.h"
#include "engine/core/Color.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/AutoFadeText.h"
#include "game/ui/FlashingGraphic.h"
#include "game/ui/HeadlessNewEnemyMenu.h"
#include "game/ui/MenuPanel.h"

#include <utility>

namespace gridhold {
namespace {

constexpr engine::Color TitleColor {1.0f, 0.86f, 0.35f, 1.0f};
constexpr engine::Color TitleFlashColor {1.0f, 0.55f, 0.25f, 1.0f};
constexpr float PreviewSize = 220.0f;

} // namespace

NewEnemyMenuScreen::NewEnemyMenuScreen(const engine::Localization& texts, HeadlessNewEnemyMenu& inner, bool personReads)
    : _texts(&texts), _inner(&inner)
{
    _inner->SetClosesItself(!personReads);
    _subscriptions += _inner->OnClose.Subscribe([this] {
        // The headless card closed itself: the drawn one goes with it.
        if (_panel->IsOpen()) {
            GetEngine().GetTweens().Cancel(this);
            _panel->HideAtOnce();
        }
        OnClose.Raise();
    });
}

NewEnemyMenuScreen::~NewEnemyMenuScreen() = default;

void NewEnemyMenuScreen::OnCreate()
{
    _group = &GetSceneObject().AddComponent<engine::CanvasGroup>();
    _panel = std::make_unique<MenuPanel>(GetSceneObject(), *_texts, "GAMEPLAY_NEW_ENEMY_TITLE");
    _panel->Title().GetSceneObject().AddComponent<FlashingGraphic>(TitleColor, TitleFlashColor, 0.6f);
    _name = &_panel->AddLine();
    _name->SetFontSize(52.0f);
    _preview = _panel->AddIconRow(1, PreviewSize).front()->GetSceneObject().GetComponent<engine::UiImage>();
    _description = &_panel->AddLine(2);
    _description->GetSceneObject().AddComponent<AutoFadeText>(AnimationTime);
    _panel->AddButton("Continue", "GAMEPLAY_MENU_CONTINUE", [this] { Continue(); });
}

void NewEnemyMenuScreen::OnDestroy()
{
    // The fade's callbacks capture `this`, so no fade may outlive the component.
    GetEngine().GetTweens().Cancel(this);
}

void NewEnemyMenuScreen::Show(const Enemy& enemy)
{
    _preview->SetSprite(enemy.Icon());
    _name->SetText(enemy.LocalizedName(*_texts));
    _description->SetText(enemy.LocalizedDescription(*_texts));
    _panel->Open();
    _group->SetAlpha(0.0f);
    _group->SetInteractable(false);
    Fade(1.0f, [this] { _group->SetInteractable(true); });
    // Comes last, so that a headless card closing within this call finds the panel open and can
    // take it down.
    _inner->Show(enemy);
}

bool NewEnemyMenuScreen::IsUnlocked() const
{
    return _panel->IsOpen() && !_panel->IsLocked() && _group->IsInteractable();
}

bool NewEnemyMenuScreen::IsShown() const
{
    return _panel->IsOpen();
}

bool NewEnemyMenuScreen::PressContinue()
{
    // Button 0 is Continue, the one button OnCreate adds; a press refused by IsUnlocked does not
    // reach the panel.
    return IsUnlocked() && _panel->Press(0);
}

void NewEnemyMenuScreen::Continue()
{
    // The level resumes once the card is gone.
    _group->SetInteractable(false);
    // Hiding comes before the close press: the OnClose handler then finds the panel shut and
    // leaves alone the tween whose completion is running.
    Fade(0.0f, [this] {
        _panel->HideAtOnce();
        _inner->PressClose();
    });
}

void NewEnemyMenuScreen::Fade(float to, std::function<void()> done)
{
    // The earlier fade goes first, or two tweens would write the alpha at once; the new one starts
    // from the present alpha.
    GetEngine().GetTweens().Cancel(this);
    GetEngine()
        .GetTweens()
        .To(this, _group->GetAlpha(), to, AnimationTime, [this](float alpha) { _group->SetAlpha(alpha); })
        .SetIgnoreTimeScale()
        .OnComplete(std::move(done));
}

} // namespace gridhold
