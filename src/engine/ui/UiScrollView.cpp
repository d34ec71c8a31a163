/*
 * Slides the content sideways through its anchored x, which runs from 0 at the left end to minus
 * the overhang at the right end. Dragging and the normalized position both clamp to that range.
 */
#include "engine/ui/UiScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace gridhold::engine {

float UiScrollView::Overhang() const
{
    const float viewport = GetSceneObject().GetComponent<RectTransform>()->GetSize().x;
    return _content != nullptr ? std::max(0.0f, _content->GetSize().x - viewport) : 0.0f;
}

float UiScrollView::GetNormalizedPosition() const
{
    const float overhang = Overhang();
    // Content 300 wide in a viewport of 100 has an overhang of 200, so an anchored x of -50 gives
    // 0.25. Content that fits gives 0, which also avoids dividing by zero.
    return overhang > 0.0f ? std::clamp(-_content->GetAnchoredPosition().x / overhang, 0.0f, 1.0f) : 0.0f;
}

void UiScrollView::SetNormalizedPosition(float position)
{
    if (_content != nullptr) {
        _content->SetAnchoredPosition({-std::clamp(position, 0.0f, 1.0f) * Overhang(), _content->GetAnchoredPosition().y});
    }
}

void UiScrollView::OnDrag(const PointerEventData& /*pointer*/, Vector2 delta)
{
    const RectTransform& viewport = *GetSceneObject().GetComponent<RectTransform>();
    // Drag deltas are in screen pixels but anchored positions in canvas units: a viewport 100
    // units wide shown over 200 pixels gives 2, so a 10-pixel drag moves the content 5 units.
    const float pixelsPerUnit = viewport.GetSize().x > 0.0f ? viewport.GetScreenRect().width / viewport.GetSize().x : 1.0f;
    const float overhang = Overhang();
    if (_content == nullptr || overhang <= 0.0f || pixelsPerUnit <= 0.0f) {
        return;
    }
    const float x = std::clamp(_content->GetAnchoredPosition().x + delta.x / pixelsPerUnit, -overhang, 0.0f);
    _content->SetAnchoredPosition({x, _content->GetAnchoredPosition().y});
}

} // namespace gridhold::engine
