#include "game/ui/MenuWidgets.h"

#include "game/ui/OutlinedText.h"

#include <cmath>

namespace gridhold::menu_widgets {

engine::RectTransform& AddPanel(engine::RectTransform& parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 position, engine::Color color)
{
    engine::RectTransform& rect = parent.CreateChild(name);
    rect.Place(anchor, size, position);
    rect.GetSceneObject().AddComponent<engine::UiImage>().SetColor(color);
    return rect;
}

engine::UiText& AddLabel(engine::RectTransform& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                         engine::Vector2 position, float fontSize, const std::string& key)
{
    engine::RectTransform& rect = parent.CreateChild(name);
    rect.Place(anchor, size, position);
    engine::UiText& text = AddOutlinedText(rect, fontSize);
    text.SetWrapping(true);
    // With an empty key the label gets no text here, and the caller sets it.
    if (!key.empty()) {
        text.SetKey(key);
    }
    return text;
}

void AddDottedLine(engine::RectTransform& parent, engine::Vector2 anchor, engine::Vector2 from, engine::Vector2 to, float gap,
                   float spacing, float dotSize)
{
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // The gap is kept free at both ends. For a length of 100, a gap of 20 and a spacing of 15 this
    // gives 4, so five dots at 20, 35, 50, 65 and 80.
    const int dots = static_cast<int>((length - 2.0f * gap) / spacing);
    for (int dot = 0; dot <= dots; ++dot) {
        const float share = (gap + static_cast<float>(dot) * spacing) / length;
        engine::RectTransform& point = parent.CreateChild("Dot" + std::to_string(dot));
        point.Place(anchor, {dotSize, dotSize}, {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
        point.SetPivot({0.5f, 0.5f});
        auto& image = point.GetSceneObject().AddComponent<engine::UiImage>();
        image.SetColor({0.9f, 0.85f, 0.7f, 0.8f});
        // The dots are decoration and must not catch taps meant for what lies under them.
        image.SetRaycastTarget(false);
    }
}

// The button needs a child named Caption that carries a UiText; neither is checked.
engine::UiText& CaptionOf(const engine::Component& button)
{
    return *button.GetSceneObject().FindChild("Caption")->GetComponent<engine::UiText>();
}

void ShowAvailable(const engine::Component& button, bool available)
{
    button.GetSceneObject().GetComponent<engine::UiImage>()->SetColor(available ? ButtonColor : LockedColor);
}

} // namespace gridhold::menu_widgets
