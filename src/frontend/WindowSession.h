#pragma once

#include "engine/scene/Engine.h"
#include "frontend/FrameImage.h"
#include "frontend/GameWindow.h"
#include "frontend/SdlSystem.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace gridhold::frontend {

class SdlAudioDevice;

// What one run of a window command holds, in the order it is taken down: SDL, the sound, the
// window, the folder of progress and preferences, and the engine the level runs in.
class WindowSession {
public:
    struct Settings {
        WindowSettings Window;
        SdlSystem::Display Display = SdlSystem::Display::Required;
        bool Sound = true;
        std::filesystem::path AudioFolder = "data/audio";
        // Progress and preferences go here; a fresh temporary folder, removed at the end, when
        // absent and `UsePlayerFolder` is false.
        std::optional<std::filesystem::path> DataFolder;
        bool UsePlayerFolder = false;
        std::uint64_t Seed = 1;
    };

    // Why a session could not be opened.
    enum class Failure { NoDisplay, UnusableDataFolder };

    // nullptr, with the reason in `error` and its kind in `failure`, when no session can be made.
    // The data folder is checked first, so a folder that cannot be used is reported with or
    // without a display.
    static std::unique_ptr<WindowSession> Open(const Settings& settings, std::string& error, Failure& failure);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    engine::Engine& GetEngine() { return *_engine; }
    GameWindow& GetWindow() { return *_window; }
    // The folder of progress and preferences, ready to use.
    const std::filesystem::path& GetDataFolder() const { return _dataFolder; }

private:
    WindowSession() = default;
    // False, with the reason in `error`, when the folder cannot be used; never falls back to
    // another folder.
    bool UseDataFolder(const Settings& settings, std::string& error);

    std::unique_ptr<SdlSystem> _sdl;
    std::unique_ptr<SdlAudioDevice> _audio;
    std::unique_ptr<GameWindow> _window;
    std::filesystem::path _temporaryFolder;
    std::filesystem::path _dataFolder;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace gridhold::frontend
