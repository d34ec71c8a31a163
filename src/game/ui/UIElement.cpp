/*
 * Gives widgets access to what surrounds them: their rectangle, the canvas above it, their button
 * and the sound manager.
 */
#include "game/ui/UIElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Engine.h"
#include "game/shell/SoundManager.h"

namespace gridhold {

// The object must already have a RectTransform, as the result is dereferenced untested.
engine::RectTransform& UIElement::Rectangle() const
{
    return *GetSceneObject().GetComponent<engine::RectTransform>();
}

float UIElement::CanvasScale() const
{
    // The walk starts at the element's own rectangle, which may itself be a canvas, and the
    // nearest canvas wins.
    for (engine::RectTransform* rect = &Rectangle(); rect != nullptr; rect = rect->GetParentRect()) {
        if (auto* canvas = dynamic_cast<engine::UiCanvas*>(rect)) {
            return canvas->GetScaleFactor();
        }
    }
    return 1.0f;
}

engine::UiButton& UIElement::Button() const
{
    engine::SceneObject& object = GetSceneObject();
    if (auto* button = object.GetComponent<engine::UiButton>()) {
        return *button;
    }
    // Added on the first request; later calls find this one.
    return object.AddComponent<engine::UiButton>();
}

void UIElement::PlayRefusedSound() const
{
    engine::Engine& engine = GetEngine();
    SoundManager::Instance(engine).PlayGUISound(engine.GetAudio().LoadClip(RefusedSound));
}

} // namespace gridhold
