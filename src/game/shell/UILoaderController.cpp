/*
 * Builds two half-screen leaves and a backdrop under one root, then slides them in and out with
 * coroutines. Build must run first, since the other methods use the pointers it stores. ShowGate
 * fits the leaves to the canvas and moves them in; HideGate reads that width back from a leaf,
 * moves them out and deactivates the root.
 */
#include "game/shell/UILoaderController.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace gridhold {
namespace {

constexpr engine::Color LeafColor {0.22f, 0.25f, 0.28f, 1.0f};
constexpr engine::Color SeamColor {0.85f, 0.62f, 0.18f, 1.0f};
constexpr float SeamWidth = 16.0f;

} // namespace

void UILoaderController::Build()
{
    _canvas = &GetSceneObject().AddComponent<engine::UiCanvas>();
    _canvas->SetSortOrder(SortOrder);
    _root = &_canvas->CreateChild("Gate");
    _root->Stretch();
    _background = &_root->GetSceneObject().AddComponent<engine::UiImage>();
    _background->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // A side of 0 makes the left leaf and 1 the right one. The seam uses 1 - side, which puts it
    // on the inner edge, where the leaves meet.
    const auto addLeaf = [this](const char* name, float side) {
        engine::RectTransform& leaf = _root->CreateChild(name);
        // Each leaf is half the screen wide, its pivot on the screen's edge it hides behind.
        leaf.SetAnchors({side, 0.0f}, {side, 1.0f});
        leaf.SetPivot({side, 0.5f});
        leaf.SetSizeDelta({engine::UiCanvas::ReferenceWidth / 2.0f, 0.0f});
        leaf.GetSceneObject().AddComponent<engine::UiImage>().SetColor(LeafColor);
        engine::RectTransform& seam = leaf.CreateChild("Seam");
        seam.SetAnchors({1.0f - side, 0.0f}, {1.0f - side, 1.0f});
        seam.SetPivot({1.0f - side, 0.5f});
        seam.SetSizeDelta({SeamWidth, 0.0f});
        seam.GetSceneObject().AddComponent<engine::UiImage>().SetColor(SeamColor);
        return &leaf;
    };
    _gate1 = addLeaf("Leaf1", 0.0f);
    _gate2 = addLeaf("Leaf2", 1.0f);
    SetActive(false);
}

void UILoaderController::SetActive(bool active)
{
    _root->GetSceneObject().SetActive(active);
}

engine::Routine UILoaderController::ShowGate()
{
    SetActive(true);
    // Wide screens show more canvas units than the reference: each leaf covers its half.
    _canvas->RefreshLayout();
    const float half = _canvas->GetRect().Size().x / 2.0f;
    _gate1->SetSizeDelta({half, 0.0f});
    _gate2->SetSizeDelta({half, 0.0f});
    // Both leaves start one leaf width outside: on a canvas 2000 units wide they go from -1000 and
    // 1000 to 0.
    _gate1->SetAnchoredPosition({-half, 0.0f});
    _gate2->SetAnchoredPosition({half, 0.0f});
    co_await MoveLeaves(0.0f, 0.0f, true);
    _closed = true;
}

engine::Routine UILoaderController::HideGate()
{
    // Cleared before the leaves move, while ShowGate sets it after they stop, so IsClosed is true
    // only for a fully closed gate.
    _closed = false;
    const float half = _gate1->GetSizeDelta().x;
    _gate1->SetAnchoredPosition({0.0f, 0.0f});
    _gate2->SetAnchoredPosition({0.0f, 0.0f});
    co_await MoveLeaves(-half, half, false);
    SetActive(false);
}

engine::Routine UILoaderController::MoveLeaves(float target1, float target2, bool closing)
{
    float t = 0.0f;
    while (t < 1.0f) {
        // The clamp makes the last step use exactly 1, which lands the leaf on its target. With
        // frames of 0.1 s the shares are 0.25, 0.5, 0.75 and 1, so a leaf at -1000 goes to -750,
        // -375, -93.75 and 0.
        t = std::min(1.0f, t + static_cast<float>(GetTime().UnscaledDeltaTime()) / GateTransitionTime);
        // Each frame covers a share of what is left, so a leaf slows down as it arrives.
        const auto move = [t](engine::RectTransform& leaf, float target) {
            const float current = leaf.GetAnchoredPosition().x;
            leaf.SetAnchoredPosition({current + (target - current) * t, 0.0f});
        };
        move(*_gate1, target1);
        move(*_gate2, target2);
        _background->SetColor({0.0f, 0.0f, 0.0f, closing ? t : 1.0f - t});
        co_await engine::NextFrame {};
    }
}

} // namespace gridhold
