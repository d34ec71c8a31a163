/*
 * Adds a text component to the given element's object and gives it the shared outline, so callers
 * choose just the size and alignment.
 */
#include "game/ui/OutlinedText.h"

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace gridhold {
namespace {

// Slightly transparent black, which softens the edge around the letters.
constexpr engine::Color OutlineColor {0.0f, 0.0f, 0.0f, 0.85f};
constexpr float OutlineWidth = 3.0f;

} // namespace

engine::UiText& AddOutlinedText(engine::RectTransform& rect, float fontSize, engine::UiText::HorizontalAlignment alignment)
{
    auto& text = rect.GetSceneObject().AddComponent<engine::UiText>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetOutline(OutlineColor, OutlineWidth);
    return text;
}

} // namespace gridhold
