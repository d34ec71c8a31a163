#pragma once

#include <memory>
#include <string>

namespace gridhold::frontend {

// SDL and its text and image libraries, started for the life of the object. Sound is started
// separately by the audio device, so a machine without one still plays silently.
class SdlSystem {
public:
    enum class Display {
        // A real window someone can see; refuses SDL's stand-in drivers.
        Required,
        // Drawing without a screen (screenshots, benchmarks): the dummy driver unless the
        // environment names another.
        Offscreen,
    };

    // nullptr, with the reason in `error`, when SDL cannot start as asked.
    static std::unique_ptr<SdlSystem> Start(Display display, std::string& error);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

private:
    SdlSystem() = default;
    bool _ttfStarted = false;
    bool _imageStarted = false;
};

} // namespace gridhold::frontend
