#include "engine/ui/UiCanvas.h"

#include "engine/i18n/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace gridhold::engine {
namespace {

template <typename T>
T* EnabledComponent(const SceneObject& object)
{
    T* component = object.GetComponent<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

template <typename Visitor>
void ForEachLayoutController(const SceneObject& object, Visitor visit)
{
    for (const auto& component : object.GetComponents()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get()); controller != nullptr && controller->IsEnabled()) {
            visit(*controller);
        }
    }
}

} // namespace

float UiCanvas::ScaleFor(const ScreenMetrics& screen, float match)
{
    const float m = std::clamp(match, 0.0f, 1.0f);
    // The lower bound of 1 keeps the logarithm finite for a screen without size.
    const float byWidth = std::log2(static_cast<float>(std::max(screen.Width, 1)) / ReferenceWidth);
    const float byHeight = std::log2(static_cast<float>(std::max(screen.Height, 1)) / ReferenceHeight);
    // Blending the logarithms treats doubling and halving as equal and opposite: a 3840 x 540
    // screen has ratios 2 and 0.5, and a match of 0.5 gives 1, where a plain average would give
    // 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

float UiCanvas::MatchByAspect(const ScreenMetrics& screen)
{
    return screen.AspectRatio() > WideAspect ? 1.0f : 0.0f;
}

void UiCanvas::CollectCanvases(Engine& engine, std::vector<UiCanvas*>& canvases)
{
    canvases.clear();
    engine.GetScenes().ForEachScene([&canvases](Scene& scene) { scene.FindDrawnComponents(canvases); });
    // A canvas inside another's tree is laid out as a part of it.
    std::erase_if(canvases, [](const UiCanvas* canvas) {
        const SceneObject* parent = canvas->GetSceneObject().GetParent();
        return parent != nullptr && parent->GetComponentInParent<UiCanvas>() != nullptr;
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const UiCanvas* a, const UiCanvas* b) { return a->GetSortOrder() < b->GetSortOrder(); });
}

void UiCanvas::OnCreate()
{
    ApplyScreen(GetEngine().GetInput().GetScreen());
    UiEventSystem::Instance(GetEngine());
}

void UiCanvas::OnUpdate()
{
    // The comparison is with the language of the last translation, which SetLocalization also
    // records, so setting the tables does not raise the event by itself.
    if (_texts != nullptr && _texts->CurrentLanguage() != _language) {
        TranslateTexts();
        LanguageChanged.Raise();
    }
}

void UiCanvas::SetLocalization(const Localization* texts)
{
    _texts = texts;
    if (_texts != nullptr) {
        TranslateTexts();
    }
}

void UiCanvas::TranslateTexts()
{
    _language = _texts->CurrentLanguage();
    std::vector<UiText*> texts;
    GetSceneObject().GetComponentsInChildren(texts, true);
    for (UiText* text : texts) {
        text->Refresh(*_texts);
    }
}

void UiCanvas::ApplyScreen(const ScreenMetrics& screen)
{
    _screen = screen;
    // The scale must be known before the size is divided by it. A 960 x 720 screen is matched by
    // width, so the scale is 0.5 and the canvas measures 1920 x 1440 units.
    _scaleFactor = ScaleFor(screen, _match.value_or(MatchByAspect(screen)));
    // The canvas overwrites its own placement: with a zero pivot its units count from the screen's
    // lower-left corner, which the root frame in RefreshLayout relies on.
    SetAnchors({}, {});
    SetPivot({});
    SetAnchoredPosition({});
    SetScale({1.0f, 1.0f});
    SetSizeDelta({static_cast<float>(screen.Width) / _scaleFactor, static_cast<float>(screen.Height) / _scaleFactor});
}

void UiCanvas::RefreshLayout()
{
    RefreshLayout(GetEngine().GetInput().GetScreen());
}

void UiCanvas::RefreshLayout(const ScreenMetrics& screen)
{
    ApplyScreen(screen);
    _elements.clear();
    const Frame frame {{}, {_scaleFactor, _scaleFactor}};
    const Rect own {0.0f, 0.0f, GetSizeDelta().x, GetSizeDelta().y};
    Inherited inherited;
    AddElement(*this, frame, own, inherited);
    LayOutChildren(*this, frame, own, inherited);
}

void UiCanvas::Visit(RectTransform& rect, const Frame& parentFrame, Rect parentRect, const Rect& parentScreen, Inherited inherited)
{
    const LayoutContext context {_screen, _measurer, parentRect.Size(), parentScreen};
    ForEachLayoutController(rect.GetSceneObject(), [&](LayoutController& controller) { controller.FitSelf(rect, context); });

    const Vector2 anchorMin = rect.GetAnchorMin();
    const Vector2 anchorMax = rect.GetAnchorMax();
    const Vector2 referenceMin {parentRect.x + parentRect.width * anchorMin.x, parentRect.y + parentRect.height * anchorMin.y};
    const Vector2 referenceMax {parentRect.x + parentRect.width * anchorMax.x, parentRect.y + parentRect.height * anchorMax.y};
    const Vector2 span = referenceMax - referenceMin;
    const Vector2 size = span + rect.GetSizeDelta();
    const Vector2 pivot = rect.GetPivot();
    const Vector2 pivotPosition = referenceMin + Vector2 {span.x * pivot.x, span.y * pivot.y} + rect.GetAnchoredPosition();
    const Vector2 scale = rect.GetScale();
    const Frame frame {parentFrame.Apply(pivotPosition), {parentFrame.Scale.x * scale.x, parentFrame.Scale.y * scale.y}};
    const Rect own {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    AddElement(rect, frame, own, inherited);
    LayOutChildren(rect, frame, own, inherited);
}

void UiCanvas::AddElement(RectTransform& rect, const Frame& frame, Rect ownRect, Inherited& inherited)
{
    const Vector2 a = frame.Apply(ownRect.Min());
    const Vector2 b = frame.Apply(ownRect.Max());
    // A negative scale swaps the corners; taking the minimum and the absolute difference keeps
    // width and height from going negative.
    rect._screenRect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};

    const SceneObject& object = rect.GetSceneObject();
    if (const auto* group = EnabledComponent<CanvasGroup>(object)) {
        // Groups add up along the path: alphas of 0.5 and 0.5 give 0.25, and a flag turned off
        // above cannot be turned on again below.
        inherited.Alpha *= group->GetAlpha();
        inherited.Interactable = inherited.Interactable && group->IsInteractable();
        inherited.BlocksRaycasts = inherited.BlocksRaycasts && group->BlocksRaycasts();
    }
    UiPointerHandler* ownHandler = EnabledComponent<UiPointerHandler>(object);
    if (ownHandler != nullptr) {
        // The nearest handler wins, so a label inside a button passes its pointers to the button.
        inherited.Handler = ownHandler;
    }
    UiGraphic* graphic = EnabledComponent<UiGraphic>(object);
    // The cast gives null for an element without a graphic as well as for one that is not a text.
    if (auto* text = dynamic_cast<UiText*>(graphic); text != nullptr && _texts != nullptr) {
        text->Refresh(*_texts);
    }
    // Adding the element before its children are visited is what puts the list in drawing order.
    _elements.push_back({&rect, graphic, inherited.Handler, ownHandler != nullptr, inherited.Alpha, inherited.Interactable,
                         inherited.BlocksRaycasts});
}

void UiCanvas::LayOutChildren(RectTransform& rect, const Frame& frame, Rect ownRect, const Inherited& inherited)
{
    const SceneObject& object = rect.GetSceneObject();
    const LayoutContext context {_screen, _measurer, ownRect.Size(), rect._screenRect};
    ForEachLayoutController(object, [&](LayoutController& controller) { controller.ArrangeChildren(rect, context); });
    for (int i = 0; i < object.GetChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (!child.IsActiveSelf() || child.IsDestroyed()) {
            continue;
        }
        if (auto* childRect = child.GetComponent<RectTransform>()) {
            Visit(*childRect, frame, ownRect, rect._screenRect, inherited);
        }
    }
}

} // namespace gridhold::engine
