#pragma once

#include <functional>

namespace gridhold {

class AppServices;
class IAnalytics;

// What the menu scenes are built with: the application they run in, how the player leaves it and
// where the menus' analytics events go.
struct MenuServices {
    AppServices* App = nullptr;
    // Closes the application (after the progress is saved by whoever owns it).
    std::function<void()> Quit;
    IAnalytics* Analytics = nullptr;
};

} // namespace gridhold
