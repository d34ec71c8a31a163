#include "frontend/WindowSession.h"

#include "engine/core/Log.h"
#include "engine/storage/PersistentFolder.h"
#include "frontend/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <random>

namespace gridhold::frontend {
namespace {

std::filesystem::path MakeTemporaryFolder()
{
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gridhold-" + std::to_string(entropy()));
        std::error_code error;
        if (std::filesystem::create_directory(folder, error)) {
            return folder;
        }
    }
    return {};
}

} // namespace

std::unique_ptr<WindowSession> WindowSession::Open(const Settings& settings, std::string& error)
{
    std::unique_ptr<WindowSession> session(new WindowSession());
    session->_sdl = SdlSystem::Start(settings.Display, error);
    if (!session->_sdl) {
        return nullptr;
    }
    session->_window = GameWindow::Open(settings.Window, error);
    if (!session->_window) {
        return nullptr;
    }
    if (settings.Sound) {
        std::string audioError;
        session->_audio = SdlAudioDevice::Open(settings.AudioFolder, audioError);
        if (!session->_audio) {
            engine::Log::Warning("No audio device ({0}): the game plays silently.", audioError);
        }
    }
    session->UseDataFolder(settings);
    session->_engine = std::make_unique<engine::Engine>(settings.Seed);
    session->_engine->SetAudioDevice(session->_audio.get());
    session->_window->Attach(*session->_engine);
    return session;
}

void WindowSession::UseDataFolder(const Settings& settings)
{
    std::filesystem::path folder;
    if (settings.DataFolder) {
        folder = *settings.DataFolder;
    } else if (settings.UsePlayerFolder) {
        if (char* path = SDL_GetPrefPath("gridhold", "gridhold")) {
            engine::PersistentFolder::SetPlatformDefault(path);
            SDL_free(path);
        }
        return;
    } else {
        _temporaryFolder = MakeTemporaryFolder();
        folder = _temporaryFolder;
    }
    // The override every lookup of the folder honours first, for as long as the session lasts.
    if (const char* previous = std::getenv(engine::PersistentFolder::OverrideVariable)) {
        _previousOverride = previous;
    }
    _overridden = true;
    setenv(engine::PersistentFolder::OverrideVariable, folder.string().c_str(), 1);
}

WindowSession::~WindowSession()
{
    _engine.reset();
    if (_overridden) {
        if (_previousOverride) {
            setenv(engine::PersistentFolder::OverrideVariable, _previousOverride->c_str(), 1);
        } else {
            unsetenv(engine::PersistentFolder::OverrideVariable);
        }
    }
    if (!_temporaryFolder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(_temporaryFolder, error);
    }
}

} // namespace gridhold::frontend
