#include "game/ui/MenuWidgets.h"

#include "game/ui/OutlinedText.h"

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
    if (!key.empty()) {
        text.SetKey(key);
    }
    return text;
}

engine::UiText& CaptionOf(const engine::Component& button)
{
    return *button.GetSceneObject().FindChild("Caption")->GetComponent<engine::UiText>();
}

} // namespace gridhold::menu_widgets
