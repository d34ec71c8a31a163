/*
 * Shows the splash screen, then hands the start-up scenes to the scene loader. Build puts canvas,
 * background and title into the scene and adds the loader component last; its OnStart begins the
 * routine that waits and loads.
 */
#include "game/shell/Apploader.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/shell/SceneLoader.h"

namespace gridhold {

Apploader& Apploader::Build(engine::Scene& scene, std::vector<std::string> scenesToLoad)
{
    engine::SceneObject& root = scene.CreateObject("Splash");
    auto& canvas = root.AddComponent<engine::UiCanvas>();
    root.AddComponent<engine::UiImage>().SetColor({0.05f, 0.07f, 0.09f, 1.0f});
    engine::RectTransform& title = canvas.CreateChild("Title");
    title.Place({0.5f, 0.5f}, {1600.0f, 240.0f}, {0.0f, 40.0f});
    auto& text = title.GetSceneObject().AddComponent<engine::UiText>();
    text.SetText("GRIDHOLD");
    text.SetFontSize(200.0f);
    text.SetColor({0.85f, 0.62f, 0.18f, 1.0f});
    return root.AddComponent<Apploader>(std::move(scenesToLoad));
}

void Apploader::OnStart()
{
    StartRoutine(LoadFirstScenes());
}

engine::Routine Apploader::LoadFirstScenes()
{
    // The splash time is counted from the end of a frame, in real seconds, so game time does not
    // affect it.
    co_await engine::EndOfFrame {};
    co_await engine::WaitRealSeconds(SplashTimeout);
    SceneLoader::Instance(GetEngine()).LoadLevels(_scenesToLoad);
}

} // namespace gridhold
