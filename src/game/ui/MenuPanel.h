#pragma once

#include "engine/core/Event.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gridhold::engine {
class CanvasGroup;
class Engine;
class RectTransform;
class SceneObject;
class UiButton;
class UiCanvas;
class UiImage;
class UiText;
class Localization;
} // namespace gridhold::engine

namespace gridhold {

// The frame every modal menu of a level is drawn in: a canvas above the battlefield's clouds, a
// darkening backdrop that takes every tap beside the panel, and a centred panel with a title,
// lines of text stacked from the top and a row of buttons along the bottom. The panel fits what
// it shows: hidden lines take no room, and the buttons are as wide as their longest caption in
// the current language needs (the panel widens for them). A menu fades its
// backdrop in and slides its panel down from above the screen, in real time so that it runs
// while the game stands still, and takes no press until it is in; then it takes one press: the
// first press locks it, so that a double tap cannot restart or leave twice.
class MenuPanel {
public:
    // Above the tower clouds (10) and the HUD (15), so that an open menu covers them.
    static constexpr int SortOrder = 20;
    // Real seconds of the fade and the slide, in and out.
    static constexpr float AnimationTime = 0.5f;
    static constexpr float BackdropAlpha = 0.75f;
    static constexpr float Width = 1100.0f;
    static constexpr float LineHeight = 64.0f;
    static constexpr float ButtonHeight = 110.0f;
    static constexpr float MinButtonWidth = 300.0f;
    // Canvas units between a button's caption and each of its sides.
    static constexpr float CaptionPadding = 40.0f;

    // Builds the hidden menu on the object.
    MenuPanel(engine::SceneObject& object, const engine::Localization& texts, const std::string& titleKey);
    ~MenuPanel();
    MenuPanel(const MenuPanel&) = delete;
    MenuPanel& operator=(const MenuPanel&) = delete;

    // A text line `lines` lines tall (long texts wrap).
    engine::UiText& AddLine(int lines = 1);
    // A row of `count` square images under the lines so far, centred; gives their rects.
    std::vector<engine::RectTransform*> AddIconRow(int count, float size);
    // Buttons are laid out left to right in the order they are added.
    engine::UiButton& AddButton(const std::string& name, const std::string& captionKey, std::function<void()> press);
    // What a tap on the button does (the back key's way in); false while the menu takes no press.
    bool Press(std::size_t button);

    // Fades in; `shown` runs once the menu is in and takes presses.
    void Open(std::function<void()> shown = {});
    // Fades out, then hides; `hidden` runs once the menu is gone.
    void Close(std::function<void()> hidden = {});
    // Hides at once, for a menu that has faded itself out.
    void HideAtOnce();
    bool IsOpen() const;
    bool IsLocked() const { return _locked; }

    engine::UiCanvas& Canvas() const { return *_canvas; }
    engine::UiText& Title() const { return *_title; }
    const std::vector<engine::UiButton*>& Buttons() const { return _buttons; }
    engine::RectTransform& PanelRect() const { return *_panel; }

    // A stretch of the panel's height: a text line or a row of icons, shown while any of its
    // pieces is.
    struct Row {
        std::vector<engine::RectTransform*> Pieces;
        int Lines = 1;
        // Icons sit in the middle of their row; lines hang from its top.
        bool Centred = false;
    };

private:
    class Layout;

    // The panel's height for the rows shown now.
    float FittedHeight() const;
    int LinesAdded() const;
    // Backdrop alpha and panel place for the share `shown` of the way in (0 out, 1 in).
    void Animate(float from, float to, std::function<void()> done);
    void ShowShare(float shown);
    void SetLocked(bool locked);

    engine::Engine& _engine;
    engine::UiCanvas* _canvas = nullptr;
    engine::RectTransform* _root = nullptr;
    engine::UiImage* _backdrop = nullptr;
    engine::CanvasGroup* _group = nullptr;
    engine::RectTransform* _panel = nullptr;
    float _shown = 0.0f;
    engine::UiText* _title = nullptr;
    std::vector<engine::UiButton*> _buttons;
    std::vector<engine::UiText*> _captions;
    std::vector<std::function<void()>> _presses;
    std::vector<Row> _rows;
    engine::SubscriptionSet _subscriptions;
    bool _locked = true;
};

} // namespace gridhold
