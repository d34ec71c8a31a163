#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace gridhold::engine {
class RectTransform;
class SceneObject;
class UiButton;
class UiCanvas;
class UiText;
class Localization;
} // namespace gridhold::engine

namespace gridhold {

// The frame every modal menu of a level is drawn in: a canvas above the battlefield's clouds, a
// darkening backdrop that takes every tap beside the panel, and a centred panel with a title,
// lines of text stacked from the top and a row of buttons along the bottom. A shown menu takes one
// press: the first press locks it, so that a double tap cannot restart or leave twice.
class MenuPanel {
public:
    // Above the tower clouds (10), so that an open menu covers them.
    static constexpr int SortOrder = 20;
    static constexpr float Width = 1100.0f;
    static constexpr float LineHeight = 64.0f;

    // Builds the hidden menu on the object; `lines` text lines are made room for (an icon row
    // takes as many as its height needs).
    MenuPanel(engine::SceneObject& object, const engine::Localization& texts, const std::string& titleKey, int lines);

    // A text line `lines` lines tall (long texts wrap).
    engine::UiText& AddLine(int lines = 1);
    // A row of `count` square images under the lines so far, centred; gives their rects.
    std::vector<engine::RectTransform*> AddIconRow(int count, float size);
    // Buttons are laid out left to right in the order they are added.
    engine::UiButton& AddButton(const std::string& name, const std::string& captionKey, std::function<void()> press);

    void Open();
    void Close();
    bool IsOpen() const;
    bool IsLocked() const { return _locked; }

    engine::UiCanvas& Canvas() const { return *_canvas; }
    engine::UiText& Title() const { return *_title; }
    const std::vector<engine::UiButton*>& Buttons() const { return _buttons; }

private:
    float NextLineTop(int lines);
    void LayOutButtons();

    engine::UiCanvas* _canvas = nullptr;
    engine::RectTransform* _root = nullptr;
    engine::RectTransform* _panel = nullptr;
    engine::UiText* _title = nullptr;
    std::vector<engine::UiButton*> _buttons;
    int _linesUsed = 0;
    engine::SubscriptionSet _subscriptions;
    bool _locked = true;
};

} // namespace gridhold
