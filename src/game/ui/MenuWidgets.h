#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <string>

namespace gridhold {

class UIBaseButton;

// The pieces the menu screens are drawn from, so that every screen looks alike.
namespace menu_widgets {

inline constexpr engine::Color PanelColor {0.13f, 0.18f, 0.25f, 1.0f};
inline constexpr engine::Color ButtonColor {0.20f, 0.42f, 0.62f, 1.0f};
inline constexpr engine::Color SelectedColor {0.85f, 0.62f, 0.18f, 1.0f};
inline constexpr engine::Color LockedColor {0.32f, 0.32f, 0.34f, 1.0f};
inline constexpr engine::Color White {1.0f, 1.0f, 1.0f, 1.0f};
// Buttons are at least this tall: 64 px at 1280 x 720, over the 48 px a finger needs.
inline constexpr float ButtonHeight = 96.0f;

// A coloured rectangle of a fixed size at `anchor` of its parent.
engine::RectTransform& AddPanel(engine::RectTransform& parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 position, engine::Color color);
// An outlined text filling a child of `parent` placed as given; `key` is translated.
engine::UiText& AddLabel(engine::RectTransform& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                         engine::Vector2 position, float fontSize, const std::string& key = {});

// A button of kind T (a UIBaseButton or a UIToggle) with a caption translated from `key`.
template <typename T>
T& AddButton(engine::RectTransform& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
             engine::Vector2 position, const std::string& key, engine::Color color = ButtonColor)
{
    engine::RectTransform& rect = AddPanel(parent, name, anchor, size, position, color);
    T& button = rect.GetSceneObject().AddComponent<T>();
    AddLabel(rect, "Caption", {0.5f, 0.5f}, size, {}, 42.0f, key);
    return button;
}

// A line of dots from one point to another (both in the parent's units, from the anchor point),
// leaving `gap` free at each end for what it joins; the interface draws no turned rectangles.
void AddDottedLine(engine::RectTransform& parent, engine::Vector2 anchor, engine::Vector2 from, engine::Vector2 to, float gap,
                   float spacing, float dotSize);

// The caption a button made by AddButton carries.
engine::UiText& CaptionOf(const engine::Component& button);

// A button made by AddButton in its own colour, or greyed while what it does is out of reach
// (a price the balance does not cover).
void ShowAvailable(const engine::Component& button, bool available);

} // namespace menu_widgets
} // namespace gridhold
