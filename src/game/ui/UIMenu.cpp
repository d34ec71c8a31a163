/*
 * Switches a menu's panels and canvases behind a black cover that fades in and out. ShowPanel and
 * ShowCanvas take a lock and start a routine, which swaps the objects while the screen is black
 * and releases the lock at the end. ShowPanelAtStart and SetActiveCanvas swap at once, without
 * fade or lock.
 */
#include "game/ui/UIMenu.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace gridhold {

void UIMenu::OnCreate()
{
    engine::SceneObject& fader = GetSceneObject().CreateChild("Fader");
    _faderCanvas = &fader.AddComponent<engine::UiCanvas>();
    _faderCanvas->SetSortOrder(FaderSortOrder);
    engine::RectTransform& cover = _faderCanvas->CreateChild("Cover");
    cover.Stretch();
    _faderImage = &cover.GetSceneObject().AddComponent<engine::UiImage>();
    _faderImage->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    fader.SetActive(false);
}

void UIMenu::ShowPanel(engine::SceneObject& panel)
{
    // A request made during a transition is dropped, not queued; otherwise two routines would
    // drive the same cover.
    if (_isLocked) {
        return;
    }
    _isLocked = true;
    StartRoutine(ShowScreen(&panel));
}

void UIMenu::ShowCanvas(engine::SceneObject& canvas, engine::SceneObject& defaultPanel)
{
    if (_isLocked) {
        return;
    }
    _isLocked = true;
    StartRoutine(SwitchCanvas(&canvas, &defaultPanel));
}

void UIMenu::ShowPanelAtStart(engine::SceneObject& panel)
{
    if (_activePanel != nullptr && _activePanel != &panel) {
        _activePanel->SetActive(false);
    }
    panel.SetActive(true);
    _activePanel = &panel;
}

void UIMenu::SetActiveCanvas(engine::SceneObject& canvas, engine::SceneObject& defaultPanel)
{
    if (_activeCanvas != nullptr && _activeCanvas != &canvas) {
        _activeCanvas->SetActive(false);
    }
    canvas.SetActive(true);
    _activeCanvas = &canvas;
    ShowPanelAtStart(defaultPanel);
}

engine::Routine UIMenu::ShowScreen(engine::SceneObject* panel)
{
    co_await Fade(0.0f, 1.0f);
    if (_activePanel != nullptr) {
        _activePanel->SetActive(false);
    }
    OnScreenFaded();
    panel->SetActive(true);
    _activePanel = panel;
    co_await Fade(1.0f, 0.0f);
    // Listeners are told before the lock is released, so a ShowPanel or ShowCanvas called directly
    // from one is ignored.
    PanelShown.Raise(panel->GetName());
    _isLocked = false;
}

engine::Routine UIMenu::SwitchCanvas(engine::SceneObject* canvas, engine::SceneObject* defaultPanel)
{
    co_await Fade(0.0f, 1.0f);
    if (_activeCanvas != nullptr) {
        _activeCanvas->SetActive(false);
    }
    canvas->SetActive(true);
    OnScreenFaded();
    _activeCanvas = canvas;
    if (_activePanel != nullptr && _activePanel != defaultPanel) {
        _activePanel->SetActive(false);
    }
    defaultPanel->SetActive(true);
    _activePanel = defaultPanel;
    co_await Fade(1.0f, 0.0f);
    PanelShown.Raise(canvas->GetName());
    _isLocked = false;
}

// Moves the cover's alpha from one value to the other over TransitionTime. Fading from 1 to 0, a
// quarter of the time gives 0.75.
engine::Routine UIMenu::Fade(float from, float to)
{
    engine::SceneObject& fader = _faderCanvas->GetSceneObject();
    fader.SetActive(true);
    float t = 0.0f;
    while (true) {
        t += GetTime().DeltaTime() / TransitionTime;
        // A long frame can carry t past 1, say to 1.3; the clamp makes the last step end exactly
        // on the target.
        const float share = std::clamp(t, 0.0f, 1.0f);
        _faderImage->SetColor({0.0f, 0.0f, 0.0f, from + (to - from) * share});
        if (t >= 1.0f) {
            break;
        }
        co_await engine::NextFrame {};
    }
    // The cover is switched off once transparent but stays on when black, ready for the fade back.
    if (to <= 0.0f) {
        fader.SetActive(false);
    }
}

} // namespace gridhold
