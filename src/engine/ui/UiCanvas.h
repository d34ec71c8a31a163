#pragma once

#include "engine/core/Event.h"
#include "engine/input/ScreenMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"

#include <optional>
#include <string>
#include <vector>

namespace gridhold::engine {

class Engine;
class Localization;
class UiGraphic;
class UiPointerHandler;
struct LayoutContext;

// The root of an interface tree: a rectangle the size of the screen measured in units of the
// 1920 x 1080 reference canvas. Screens wider than 16:9 match the reference by height, narrower
// ones by width, so the interface keeps its proportions on every phone; a fixed match (0 width,
// 1 height, or a blend) may be set instead. The canvas owns the layout pass: it places every
// active element below it, in drawing order (parents before children, children in order), and
// keeps the resulting flat list for the event system, the window's drawing and the inspector.
// Canvases draw by sort order, then in creation order; a higher one is on top.
class UiCanvas : public RectTransform {
public:
    static constexpr float ReferenceWidth = 1920.0f;
    static constexpr float ReferenceHeight = 1080.0f;
    // Screens wider than this (a little under 16:9) match the reference by height.
    static constexpr float WideAspect = 1.77f;

    // One element of the last layout pass, with what its groups make of it.
    struct Element {
        RectTransform* Rect = nullptr;
        UiGraphic* Graphic = nullptr;
        // The handler the element's pointers go to: its own or its nearest parent's.
        UiPointerHandler* Handler = nullptr;
        bool OwnHandler = false;
        // The product of the alphas of the canvas groups above (and on) the element.
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    // Screen pixels per canvas unit for a screen and a match (0 width .. 1 height).
    static float ScaleFor(const ScreenMetrics& screen, float match);
    // The match the game uses by default: by height on wide screens, by width otherwise.
    static float MatchByAspect(const ScreenMetrics& screen);
    // The root canvases of every loaded scene that are active, in drawing order.
    static void CollectCanvases(Engine& engine, std::vector<UiCanvas*>& canvases);

    int GetSortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    // A fixed match, or the default one by aspect with nullopt.
    void SetMatch(std::optional<float> match) { _match = match; }
    // Screen pixels per canvas unit, as of the last layout.
    float GetScaleFactor() const { return _scaleFactor; }
    const ScreenMetrics& GetScreen() const { return _screen; }

    // The string tables that translate the keys of the texts below; the texts are translated
    // again when they are set and whenever the current language changes.
    void SetLocalization(const Localization* texts);
    const Localization* GetLocalization() const { return _texts; }
    // Raised after the texts were translated into a new language, for texts built from formats.
    Event<> LanguageChanged;

    // How texts are measured for wrapping and fitting, the same in the window and headless.
    const TextMeasurer& GetTextMeasurer() const { return _measurer; }

    // Lays the tree out for the screen (the engine's current one without an argument). Cheap
    // enough to run whenever rectangles are needed; the element list stays valid until objects
    // are destroyed at the end of the frame.
    void RefreshLayout();
    void RefreshLayout(const ScreenMetrics& screen);
    const std::vector<Element>& GetElements() const { return _elements; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsDrawnKind() const final { return true; }

private:
    // Maps a point in an element's own units to the screen: offset plus a scale per axis.
    struct Frame {
        Vector2 Offset;
        Vector2 Scale;
        Vector2 Apply(Vector2 point) const { return {Offset.x + point.x * Scale.x, Offset.y + point.y * Scale.y}; }
    };
    struct Inherited {
        UiPointerHandler* Handler = nullptr;
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    void ApplyScreen(const ScreenMetrics& screen);
    void Visit(RectTransform& rect, const Frame& parentFrame, Rect parentRect, const Rect& parentScreen, Inherited inherited);
    void AddElement(RectTransform& rect, const Frame& frame, Rect ownRect, Inherited& inherited);
    void LayOutChildren(RectTransform& rect, const Frame& frame, Rect ownRect, const Inherited& inherited);
    void TranslateTexts();

    ScreenMetrics _screen;
    float _scaleFactor = 1.0f;
    std::optional<float> _match;
    int _sortOrder = 0;
    const Localization* _texts = nullptr;
    std::string _language;
    TextMeasurer _measurer;
    std::vector<Element> _elements;
};

} // namespace gridhold::engine
