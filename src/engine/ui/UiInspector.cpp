#include "engine/ui/UiInspector.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiText.h"

namespace gridhold::engine {
namespace {

std::string PathOf(const SceneObject& object)
{
    std::string path = object.GetName();
    for (const SceneObject* parent = object.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        // Each parent goes in front: a Label in a Button in a Menu gives "Menu/Button/Label".
        path = parent->GetName() + "/" + path;
    }
    return path;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with x ranges
// 0..10 and 10..20 the test 10 < 10 fails. An empty `a` overlaps nothing.
bool Overlaps(const Rect& a, const Rect& b)
{
    return a.width > 0.0f && a.height > 0.0f && a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax()
        && b.YMin() < a.YMax();
}

Rect ScreenRect(const ScreenMetrics& screen)
{
    return {0.0f, 0.0f, static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
}

} // namespace

UiInspector& UiInspector::Instance(Engine& engine)
{
    Scene& persistent = engine.GetScenes().GetPersistentScene();
    if (UiInspector* existing = persistent.FindComponent<UiInspector>(true)) {
        return *existing;
    }
    return persistent.CreateObject("UiInspector").AddComponent<UiInspector>();
}

void UiInspector::OnCreate()
{
    Scene& persistent = GetEngine().GetScenes().GetPersistentScene();
    if (UiInspector* existing = persistent.FindComponent<UiInspector>(true); existing != nullptr && existing != this) {
        GetSceneObject().Destroy();
    }
}

void UiInspector::Snapshot(std::vector<UiInspectorEntry>& entries)
{
    entries.clear();
    Collecting.Raise(entries);
    std::vector<UiCanvas*> canvases;
    UiCanvas::CollectCanvases(GetEngine(), canvases);
    for (UiCanvas* canvas : canvases) {
        canvas->RefreshLayout();
    }
    // What the providers list beyond the screen is not shown; what lies under the interface, or
    // with its centre beyond the screen's edge, is reached only where a finger can touch it and
    // nothing of the interface takes the pointer.
    const Rect screenRect = ScreenRect(GetEngine().GetInput().GetScreen());
    std::erase_if(entries, [&screenRect](const UiInspectorEntry& entry) { return !Overlaps(entry.ScreenRect, screenRect); });
    for (UiInspectorEntry& entry : entries) {
        const Vector2 centre = entry.ScreenRect.Center();
        entry.Interactable = entry.Interactable && screenRect.Contains(centre) && !UiEventSystem::HitTest(canvases, centre);
    }
    for (UiCanvas* canvas : canvases) {
        AddCanvas(*canvas, canvases, entries);
    }
}

void UiInspector::AddCanvas(const UiCanvas& canvas, const std::vector<UiCanvas*>& canvases, std::vector<UiInspectorEntry>& entries)
{
    const Rect screenRect = ScreenRect(canvas.GetScreen());
    for (const UiCanvas::Element& element : canvas.GetElements()) {
        const Rect& rect = element.Rect->GetScreenRect();
        if (!Overlaps(rect, screenRect)) {
            continue;
        }
        UiInspectorEntry entry;
        const auto* text = dynamic_cast<const UiText*>(element.Graphic);
        if (element.OwnHandler) {
            entry.Kind = element.Handler->InspectorKind();
            if (text == nullptr) {
                text = element.Rect->GetSceneObject().GetComponentInChildren<UiText>();
            }
            // As a finger at its centre finds it: whatever is on top there (a modal menu's
            // backdrop, a popup) takes the tap instead.
            entry.Interactable = UiEventSystem::InteractableHandlerAt(canvases, rect.Center()) == element.Handler;
        } else if (text != nullptr) {
            entry.Kind = "Text";
        } else if (dynamic_cast<const UiImage*>(element.Graphic) != nullptr) {
            entry.Kind = "Image";
        } else {
            continue;
        }
        const float graphicAlpha = element.Graphic != nullptr ? element.Graphic->GetAlpha() : 1.0f;
        entry.Visible = element.Alpha * graphicAlpha > 0.0f;
        if (!entry.Visible && !entry.Interactable) {
            continue;
        }
        entry.Path = PathOf(element.Rect->GetSceneObject());
        entry.Text = text != nullptr ? text->GetText() : std::string();
        entry.ScreenRect = rect;
        entries.push_back(std::move(entry));
    }
}

} // namespace gridhold::engine
