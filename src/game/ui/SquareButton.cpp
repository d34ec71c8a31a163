#include "game/ui/SquareButton.h"

namespace gridhold {

engine::UiImage& SquareButton::AddIcon(const std::string& name, float left, float bottom, float right, float top)
{
    engine::RectTransform& rect = _rect->CreateChild(name);
    rect.Stretch(left, bottom, right, top);
    auto& icon = rect.GetSceneObject().AddComponent<engine::UiImage>();
    icon.SetRaycastTarget(false);
    return icon;
}

} // namespace gridhold
