#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "frontend/GameWindow.h"
#include "frontend/SdlSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gridhold::frontend {

// A hidden 320 x 180 window with the offscreen driver and the software renderer, attached to an
// engine whose persistent scene has a camera 4 units high with the origin in the middle: 45
// pixels per unit. Tests draw into it and read the pixels.
class OffscreenWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        Sdl() = SdlSystem::Start(SdlSystem::Display::Offscreen, error);
        ASSERT_NE(Sdl(), nullptr) << error;
    }
    static void TearDownTestSuite() { Sdl().reset(); }

    void SetUp() override
    {
        WindowSettings settings;
        settings.Width = 320;
        settings.Height = 180;
        settings.Hidden = true;
        settings.ArtFolder.clear();
        std::string error;
        window = GameWindow::Open(settings, error);
        ASSERT_NE(window, nullptr) << error;
        window->Attach(engine);
        camera = &Root().CreateObject("Camera").AddComponent<engine::Camera>();
        camera->SetOrthographicSize(2.0f);
    }

    engine::Scene& Root() { return engine.GetScenes().GetPersistentScene(); }

    engine::Engine engine;
    std::unique_ptr<GameWindow> window;
    engine::Camera* camera = nullptr;

private:
    static std::unique_ptr<SdlSystem>& Sdl()
    {
        static std::unique_ptr<SdlSystem> sdl;
        return sdl;
    }
};

} // namespace gridhold::frontend
