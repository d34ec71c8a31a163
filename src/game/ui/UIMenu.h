#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace gridhold::engine {
class SceneObject;
class UiCanvas;
class UiImage;
}

namespace gridhold {

// A screen of panels: a switch fades the screen to black, swaps the panel (or the whole canvas
// with its default panel) while it is covered, and fades back. A switch asked for while one runs
// is dropped.
class UIMenu : public engine::Component {
public:
    static constexpr int FaderSortOrder = 45;
    static constexpr float TransitionTime = 0.2f;

    // Raised when a switch is over, with the name of the panel or canvas now shown.
    engine::Event<const std::string&> PanelShown;

    void ShowPanel(engine::SceneObject& panel);
    void ShowCanvas(engine::SceneObject& canvas, engine::SceneObject& defaultPanel);
    // Shows a panel at once, without a switch.
    void ShowPanelAtStart(engine::SceneObject& panel);

    bool IsSwitching() const { return _isLocked; }
    engine::SceneObject* ActivePanel() const { return _activePanel; }
    engine::SceneObject* ActiveCanvas() const { return _activeCanvas; }
    // The canvas shown without a switch when the menu starts.
    void SetActiveCanvas(engine::SceneObject& canvas, engine::SceneObject& defaultPanel);

protected:
    void OnCreate() override;
    // Runs while the screen is fully covered.
    virtual void OnScreenFaded() {}

private:
    engine::Routine ShowScreen(engine::SceneObject* panel);
    engine::Routine SwitchCanvas(engine::SceneObject* canvas, engine::SceneObject* defaultPanel);
    engine::Routine Fade(float from, float to);

    engine::UiCanvas* _faderCanvas = nullptr;
    engine::UiImage* _faderImage = nullptr;
    engine::SceneObject* _activePanel = nullptr;
    engine::SceneObject* _activeCanvas = nullptr;
    bool _isLocked = false;
};

} // namespace gridhold
