#include "frontend/SdlSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <string_view>

namespace gridhold::frontend {
namespace {

bool IsStandInDriver(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy";
}

} // namespace

std::unique_ptr<SdlSystem> SdlSystem::Start(Display display, std::string& error)
{
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // The dummy driver draws into plain memory; the offscreen one goes through EGL, which is
    // several times slower for the software renderer and gives the same pixels.
    if (display == Display::Offscreen && requested == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    // Touches become touches and the mouse the mouse; the input source never needs SDL to
    // make one up from the other, and drops what it makes up anyway.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("No display available: ") + SDL_GetError()
            + ". Run it on a desktop, under Xvfb, or use `gridhold shot` for a picture without a screen.";
        return nullptr;
    }
    std::unique_ptr<SdlSystem> system(new SdlSystem());
    const char* driver = SDL_GetCurrentVideoDriver();
    // With no display SDL falls back to drivers that show nothing; a window nobody can see
    // would look like a hang, so say so instead, unless the environment asked for one.
    if (display == Display::Required && requested == nullptr && driver != nullptr && IsStandInDriver(driver)) {
        error = "No display available (no X11 or Wayland display found). Run it on a desktop, under Xvfb, "
                "or use `gridhold shot` for a picture without a screen.";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("Text cannot be drawn: ") + TTF_GetError();
        return nullptr;
    }
    system->_ttfStarted = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("PNG images cannot be read: ") + IMG_GetError();
        return nullptr;
    }
    system->_imageStarted = true;
    return system;
}

SdlSystem::~SdlSystem()
{
    if (_imageStarted) {
        IMG_Quit();
    }
    if (_ttfStarted) {
        TTF_Quit();
    }
    SDL_Quit();
}

} // namespace gridhold::frontend
