#pragma once

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace gridhold::engine {

class UiCanvas;

// One thing on screen that tools and tests can find and tap.
struct UiInspectorEntry {
    // Object names from the root, joined by '/'.
    std::string Path;
    // "Button", "Text", "Image", or what a provider names it ("Cell", "Tower" ...).
    std::string Kind;
    // The text shown (a button's: the first text on or below it).
    std::string Text;
    // Screen pixels, origin at the lower-left corner.
    Rect ScreenRect;
    bool Visible = true;
    // A tap at its centre would reach something that acts: nothing on top takes it there first.
    bool Interactable = false;
};

// Lists what is on screen: first what the providers add (the game adds the battlefield's tappable
// things by subscribing to Collecting), then every element of the canvases in drawing order, so
// later entries lie on top of earlier ones. An element is listed when it is on screen and either
// shows something or takes taps; bare containers are left out. Whether an entry is interactable
// follows the event system's hit test, so what a modal menu covers is listed but not interactable;
// a provider's entry is interactable only where no element of the interface takes the pointer.
class UiInspector : public Component {
public:
    // The engine's inspector, made in its persistent scene on first use.
    static UiInspector& Instance(Engine& engine);

    // Providers append their entries; the subscription ends the providing.
    Event<std::vector<UiInspectorEntry>&> Collecting;

    // Lays the canvases out and fills `entries` anew.
    void Snapshot(std::vector<UiInspectorEntry>& entries);

protected:
    void OnCreate() override;

private:
    // `canvases` are all of them, laid out, in drawing order: what covers an element decides
    // whether it is interactable.
    static void AddCanvas(const UiCanvas& canvas, const std::vector<UiCanvas*>& canvases, std::vector<UiInspectorEntry>& entries);
};

} // namespace gridhold::engine
