#pragma once

#include "engine/input/HeadlessInputSource.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace gridhold::engine::testing {

// An engine with a screen fed by code and one scene to build interface trees in.
class UiTestStage {
public:
    explicit UiTestStage(ScreenMetrics screen = ScreenMetrics::FullScreen(1920, 1080))
    {
        engine.GetInput().SetSource(&input);
        input.SetScreen(screen);
        engine.GetScenes().RegisterBuilder("Test", [](Scene&) {});
        scene = engine.GetScenes().LoadScene("Test");
        engine.Tick(0.0);
    }

    UiCanvas& AddCanvas(const std::string& name, int sortOrder = 0)
    {
        UiCanvas& canvas = scene->CreateObject(name).AddComponent<UiCanvas>();
        canvas.SetSortOrder(sortOrder);
        return canvas;
    }

    // A fixed-size coloured element at `anchor` of its parent.
    static RectTransform& AddImage(RectTransform& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position = {})
    {
        RectTransform& rect = parent.CreateChild(name);
        rect.Place(anchor, size, position);
        rect.GetSceneObject().AddComponent<UiImage>();
        return rect;
    }

    void SetScreen(const ScreenMetrics& screen)
    {
        input.SetScreen(screen);
        engine.Tick(0.02);
    }

    void Tap(int finger, Vector2 at) { Tap(finger, at, at); }
    // A finger goes down at `from` and is lifted at `to`, a frame apart.
    void Tap(int finger, Vector2 from, Vector2 to)
    {
        input.TouchDown(finger, from);
        engine.Tick(0.02);
        if (to != from) {
            input.TouchMove(finger, to);
            engine.Tick(0.02);
        }
        input.TouchUp(finger);
        engine.Tick(0.02);
    }

    HeadlessInputSource input;
    Engine engine;
    Scene* scene = nullptr;
};

} // namespace gridhold::engine::testing
