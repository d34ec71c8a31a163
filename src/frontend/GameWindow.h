#pragma once

#include "engine/core/Event.h"
#include "engine/core/Platform.h"
#include "frontend/FrameImage.h"
#include "frontend/Letterbox.h"
#include "frontend/SdlInputSource.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace gridhold::frontend {

class SceneDrawer;
class SpriteLibrary;
class TextDrawer;
class UiDrawer;

struct WindowSettings {
    std::string Title = "Gridhold";
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    // Drawn but never shown (screenshots and benchmarks).
    bool Hidden = false;
    // Every frame lasts this long instead of the real time it took (screenshots, benchmarks).
    std::optional<double> FixedFrameSeconds;
    std::filesystem::path ArtFolder = "data/art";
    std::filesystem::path FontFile;
};

// The game's window: SDL events in, the scene drawn out. It runs the engine's frame loop, keeps
// the picture letterboxed as the window changes size, toggles fullscreen with F11 or Alt+Enter,
// and tells its listeners when the application goes to the background or is about to quit, so
// that progress and preferences are saved in time.
class GameWindow final : public engine::Platform {
public:
    // nullptr, with the reason in `error`, when SDL cannot make the window or its renderer.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string& error);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Feeds the engine's input; call before the first frame.
    void Attach(engine::Engine& engine);

    double NextFrameSeconds() override;
    bool PumpEvents(engine::Engine& engine) override;
    void Present(engine::Engine& engine) override;

    // Draws the frame and reads it back.
    FrameImage Capture(engine::Engine& engine);
    void RequestQuit() { _quitRequested = true; }
    void ToggleFullscreen();

    SceneDrawer& GetDrawer() { return *_drawer; }
    SdlInputSource& GetInput() { return _input; }
    const Letterbox& GetLetterbox() const { return _letterbox; }

    // The application goes to the background (or loses focus on a desktop).
    engine::Event<> WentToBackground;
    // The window is closing.
    engine::Event<> Quitting;

private:
    GameWindow() = default;
    void RefreshLetterbox();
    // The battlefield, then the interface over it.
    void DrawFrame(engine::Engine& engine);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SpriteLibrary> _sprites;
    std::unique_ptr<TextDrawer> _texts;
    std::unique_ptr<SceneDrawer> _drawer;
    std::unique_ptr<UiDrawer> _interface;
    SdlInputSource _input;
    Letterbox _letterbox;
    std::optional<double> _fixedFrameSeconds;
    std::uint64_t _lastCounter = 0;
    bool _quitRequested = false;
    bool _quitAnnounced = false;
};

} // namespace gridhold::frontend
