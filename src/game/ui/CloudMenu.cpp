/*
 * Pops a panel in and out by scaling it about its centre, and keeps a phase that says how far it
 * has got. Show and Hide both go through ScaleTo, which animates the shared scale and then runs a
 * completion step that settles the phase. PlaceNextTo touches no cloud: it works out a centre in
 * the form MoveTo takes.
 */
#include "game/ui/CloudMenu.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gridhold {

namespace {

constexpr engine::Color CloudColor {0.06f, 0.09f, 0.13f, 0.88f};

// The centre's place on one axis: inside [min + half, max - half], or the middle when the
// cloud is wider than the span.
float Clamp(float centre, float half, float min, float max)
{
    // std::clamp needs a lower bound no greater than the upper one. With half 60 in a span of 0 to
    // 100 the bounds would be 60 and 40, so the middle, 50, is returned instead.
    if (max - min < 2.0f * half) {
        return (min + max) / 2.0f;
    }
    return std::clamp(centre, min + half, max - half);
}

} // namespace

CloudMenu& CloudMenu::Create(engine::RectTransform& parent, std::string name, engine::Vector2 size)
{
    engine::RectTransform& rect = parent.CreateChild(std::move(name));
    rect.Place({0.0f, 0.0f}, size);
    rect.SetPivot({0.5f, 0.5f});
    engine::SceneObject& object = rect.GetSceneObject();
    object.AddComponent<engine::UiImage>().SetColor(CloudColor);
    auto& cloud = object.AddComponent<CloudMenu>();
    cloud._rect = &rect;
    cloud._group = &object.AddComponent<engine::CanvasGroup>();
    object.SetActive(false);
    return cloud;
}

engine::Vector2 CloudMenu::PlaceNextTo(engine::Vector2 cell, float cellHalfHeight, engine::Vector2 size, const engine::Rect& safeArea)
{
    const float halfHeight = size.y / 2.0f;
    const float above = cell.y + cellHalfHeight + Gap + halfHeight;
    const float below = cell.y - cellHalfHeight - Gap - halfHeight;
    // The cloud's top edge decides. A cell at 500 with half height 40 and a cloud 200 high gives a
    // centre of 652 and a top of 752; under a safe top of 720 the cloud goes below, at 348.
    const float y = above + halfHeight <= safeArea.YMax() ? above : below;
    return {Clamp(cell.x, size.x / 2.0f, safeArea.XMin(), safeArea.XMax()),
            Clamp(y, halfHeight, safeArea.YMin(), safeArea.YMax())};
}

void CloudMenu::MoveTo(engine::Vector2 centre)
{
    _rect->SetAnchoredPosition(centre);
}

void CloudMenu::SetSize(engine::Vector2 size)
{
    _rect->SetSizeDelta(size);
}

void CloudMenu::Show()
{
    GetSceneObject().SetActive(true);
    _phase = Phase::Opening;
    _group->SetInteractable(false);
    // Starts from nothing even if the cloud was half closed, so opening takes the full
    // AnimationTime.
    _scale = 0.0f;
    _rect->SetScale({0.0f, 0.0f});
    ScaleTo(1.0f, [this] {
        _phase = Phase::Open;
        _group->SetInteractable(true);
    });
}

void CloudMenu::Hide(std::function<void()> hidden)
{
    // A hidden cloud has nothing to scale out, so the callback is dropped without being called.
    if (_phase == Phase::Hidden) {
        return;
    }
    _phase = Phase::Closing;
    _group->SetInteractable(false);
    ScaleTo(0.0f, [this, hidden = std::move(hidden)] {
        // The phase and the object are settled before the callback runs, so the callback already
        // finds the cloud hidden.
        _phase = Phase::Hidden;
        GetSceneObject().SetActive(false);
        if (hidden) {
            hidden();
        }
    });
}

void CloudMenu::ScaleTo(float scale, std::function<void()> done)
{
    engine::TweenManager& tweens = GetEngine().GetTweens();
    tweens.Cancel(this);
    // A cloud stopped half-way scales on from where it is, in the same share of the time.
    const float duration = AnimationTime * std::abs(scale - _scale);
    tweens.To(this, _scale, scale, duration, [this](float value) {
              _scale = value;
              _rect->SetScale({value, value});
          })
        .SetIgnoreTimeScale()
        .OnComplete(std::move(done));
}

void CloudMenu::OnDestroy()
{
    // The tween's callbacks hold this cloud's pointer and must not run after it is gone.
    GetEngine().GetTweens().Cancel(this);
}

} // namespace gridhold
