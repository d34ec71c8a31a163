/*
 * Opens what a window command runs on and takes it down again. Open goes step by step through the
 * data folder, SDL, the window, the sound and the engine, and gives up at the first failure except
 * for sound. A session given up half-way is destroyed like a finished one, so its temporary folder
 * goes too.
 */
#include "frontend/WindowSession.h"

#include "engine/core/Log.h"
#include "engine/storage/PersistentFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <random>

namespace gridhold::frontend {
namespace {

// create_directory is true only when it made the folder, so a name already taken leads to another
// try and no existing folder is shared. After 16 failures the path is empty, which UseDataFolder
// reports.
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

std::unique_ptr<WindowSession> WindowSession::Open(const Settings& settings, std::string& error, Failure& failure)
{
    std::unique_ptr<WindowSession> session(new WindowSession());
    if (!session->UseDataFolder(settings, error)) {
        failure = Failure::UnusableDataFolder;
        return nullptr;
    }
    // Covers both returns below, for SDL and for the window. After success the value means
    // nothing.
    failure = Failure::NoDisplay;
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
    session->_engine = std::make_unique<engine::Engine>(settings.Seed);
    session->_engine->SetPreferences(
        std::make_unique<engine::PreferenceStore>(session->_dataFolder / engine::PreferenceStore::FileName));
    // Null when no device could be opened or sound is off.
    session->_engine->SetAudioDevice(session->_audio.get());
    session->_window->Attach(*session->_engine);
    return session;
}

bool WindowSession::UseDataFolder(const Settings& settings, std::string& error)
{
    std::filesystem::path folder;
    // A named folder comes first, then the player's, then a temporary one.
    if (settings.DataFolder) {
        folder = *settings.DataFolder;
    } else if (settings.UsePlayerFolder) {
        std::filesystem::path platformFolder;
        // Needs no SDL_Init: it only reads the environment and makes the folder.
        if (char* path = SDL_GetPrefPath("gridhold", "gridhold")) {
            platformFolder = path;
            SDL_free(path);
        }
        folder = engine::PersistentFolder::Locate(platformFolder);
    } else {
        _temporaryFolder = MakeTemporaryFolder();
        folder = _temporaryFolder;
    }
    std::string reason;
    _dataFolder = engine::PersistentFolder::Prepare(folder, &reason);
    if (_dataFolder.empty()) {
        error = folder.empty() ? "No folder for the progress could be found or made."
                               : "The data folder " + folder.string() + " cannot be used: " + reason + ".";
        return false;
    }
    return true;
}

WindowSession::~WindowSession()
{
    // The engine goes first because its preferences have their file in the folder removed next.
    // The window, the sound and SDL follow as members, in reverse order of declaration.
    _engine.reset();
    if (!_temporaryFolder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(_temporaryFolder, error);
    }
}

} // namespace gridhold::frontend
