/*
 * Ties SDL's window, renderer and events to the engine's frame loop. Open creates the window, the
 * renderer, the sprite and text stores and then the two drawers that use them. In the loop,
 * PumpEvents passes input on and reports whether to continue, NextFrameSeconds gives the frame's
 * length and Present draws and shows it. RefreshLetterbox shares one letterbox between input and
 * both drawers, so a click lands on what is drawn beneath it; it has to run after each change of
 * size.
 */
#include "frontend/GameWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "frontend/SceneDrawer.h"
#include "frontend/SpriteLibrary.h"
#include "frontend/TextDrawer.h"
#include "frontend/UiDrawer.h"

#include <SDL2/SDL.h>

namespace gridhold::frontend {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::string& error)
{
    // An early return destroys this half-built window, and the destructor copes with the parts
    // still null.
    std::unique_ptr<GameWindow> window(new GameWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window->_window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.Width, settings.Height, flags);
    if (window->_window == nullptr) {
        error = std::string("The window cannot be opened: ") + SDL_GetError();
        return nullptr;
    }
    // SDL_RENDER_DRIVER chooses the renderer (software gives the same pixels everywhere).
    const Uint32 rendererFlags = settings.Hidden ? 0u : static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC);
    // A hidden window does not wait for the display's refresh, so its frames run as fast as they
    // can be drawn.
    window->_renderer = SDL_CreateRenderer(window->_window, -1, rendererFlags);
    if (window->_renderer == nullptr) {
        // Second try with SDL's software renderer, for machines where the preferred one fails.
        window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (window->_renderer == nullptr) {
        error = std::string("Nothing can draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(window->_renderer, SDL_BLENDMODE_BLEND);
    // SDL reads this hint when a texture is created, so it must be set before anything loads art
    // or letters.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->_sprites = std::make_unique<SpriteLibrary>(*window->_renderer, settings.ArtFolder);
    window->_texts = std::make_unique<TextDrawer>(*window->_renderer,
                                                  settings.FontFile.empty() ? TextDrawer::DefaultFont() : settings.FontFile);
    window->_drawer = std::make_unique<SceneDrawer>(*window->_renderer, *window->_sprites, *window->_texts);
    window->_interface = std::make_unique<UiDrawer>(*window->_renderer, *window->_sprites, *window->_texts);
    window->_fixedFrameSeconds = settings.FixedFrameSeconds;
    // Needs both drawers in place, as it hands the letterbox to each of them.
    window->RefreshLetterbox();
    // Starts the clock last, so the first frame's time leaves out the loading above.
    window->_lastCounter = SDL_GetPerformanceCounter();
    return window;
}

GameWindow::~GameWindow()
{
    // Users go before what they use: the drawers, then the texts and sprites, then the renderer,
    // then the window.
    _interface.reset();
    _drawer.reset();
    _texts.reset();
    _sprites.reset();
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

void GameWindow::Attach(engine::Engine& engine)
{
    engine.GetInput().SetSource(&_input);
}

void GameWindow::RefreshLetterbox()
{
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    // On high-density displays the two sizes differ: a window of 1280 by 720 may have 2560 by 1440
    // pixels. Mouse positions come in the first measure, drawing happens in the second, so the
    // letterbox needs both.
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(_renderer, &drawableWidth, &drawableHeight);
    _letterbox = Letterbox::Fit({static_cast<float>(windowWidth), static_cast<float>(windowHeight)},
                                {static_cast<float>(drawableWidth), static_cast<float>(drawableHeight)});
    _input.SetLetterbox(_letterbox);
    _drawer->SetLetterbox(_letterbox);
    _interface->SetLetterbox(_letterbox);
}

double GameWindow::NextFrameSeconds()
{
    if (_fixedFrameSeconds) {
        return *_fixedFrameSeconds;
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Each call measures from the previous one, so calling this twice in a frame would split its
    // time.
    _lastCounter = now;
    return seconds;
}

void GameWindow::ToggleFullscreen()
{
    const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, fullscreen ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    RefreshLetterbox();
}

bool GameWindow::PumpEvents(engine::Engine&)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Only noted here; the events still queued are handled before the loop is told to
            // stop.
            _quitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            WentToBackground.Raise();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                RefreshLetterbox();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases that happen elsewhere never reach the window.
                _input.ReleaseAll();
                WentToBackground.Raise();
            }
            break;
        case SDL_KEYDOWN:
            // Ignoring repeats keeps a held key from flipping the mode back and forth. The press
            // that toggles is not passed to the input, so the game doesn't react to it as well.
            if (event.key.repeat == 0
                && (event.key.keysym.scancode == SDL_SCANCODE_F11
                    || (event.key.keysym.scancode == SDL_SCANCODE_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0))) {
                ToggleFullscreen();
                break;
            }
            _input.HandleEvent(event);
            break;
        default:
            _input.HandleEvent(event);
            break;
        }
    }
    // Checked after the queue is empty, so it also catches a quit asked for through RequestQuit.
    // The second flag makes listeners hear of it once, however often this runs afterwards.
    if (_quitRequested && !_quitAnnounced) {
        _quitAnnounced = true;
        Quitting.Raise();
    }
    return !_quitRequested;
}

void GameWindow::DrawFrame(engine::Engine& engine)
{
    _drawer->Draw(engine);
    _interface->Draw(engine);
}

void GameWindow::Present(engine::Engine& engine)
{
    DrawFrame(engine);
    SDL_RenderPresent(_renderer);
}

FrameImage GameWindow::Capture(engine::Engine& engine)
{
    // Draws afresh and reads before presenting, because the back buffer's contents are undefined
    // after SDL_RenderPresent.
    DrawFrame(engine);
    FrameImage image;
    SDL_GetRendererOutputSize(_renderer, &image.Width, &image.Height);
    image.Rgba.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Rgba.data(), image.Width * 4) != 0) {
        engine::Log::Error("The frame cannot be read back: {0}", SDL_GetError());
        // A failed read still returns an image of the right size, with all bytes zero.
        image.Rgba.assign(image.Rgba.size(), 0);
    }
    SDL_RenderPresent(_renderer);
    return image;
}

} // namespace gridhold::frontend
