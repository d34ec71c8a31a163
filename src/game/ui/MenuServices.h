#pragma once

#include <functional>

namespace gridhold {

class AppServices;

// What the menu scenes are built with: the application they run in and how the player leaves it.
struct MenuServices {
    AppServices* App = nullptr;
    // Closes the application (after the progress is saved by whoever owns it).
    std::function<void()> Quit;
};

} // namespace gridhold
