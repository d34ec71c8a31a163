#pragma once

#include <string>

namespace gridhold::frontend {

// The window commands' arguments as the command line gives them.
struct WindowArguments {
    std::string Level;
    std::string Mode = "Normal";
    std::string Difficulty = "Normal";
    // Who plays: empty for the person at the window, or a bot's name.
    std::string Bot;
    // "1", "2" or "max" (as fast as the processor allows, still drawing).
    std::string Speed = "1";
    std::string Size = "1280x720";
    bool Fullscreen = false;
    // Numbers are kept as typed and read by the command; empty for the default (seed 1).
    std::string Seed;
    std::string ContentDir = "data";
    // Where progress and preferences live; the platform's folder when empty (a fresh temporary
    // folder when a bot plays, so it never touches the player's save).
    std::string DataDir;
    // The language of the texts (a code of data/i18n/languages.json); the content's first when empty.
    std::string Language;
    // A TrueType font instead of the system's DejaVu Sans.
    std::string Font;
    // Where the interface inspector writes what is on screen (nothing when empty).
    std::string UiTree;
    // Where the game is recorded (nothing when empty).
    std::string Record;
    // Screenshots: the game seconds to play and the PNG to write.
    std::string Seconds;
    std::string Out;
    // A picture with fewer different colours than this counts as blank and fails the command
    // (none when empty).
    std::string MinColours;
};

} // namespace gridhold::frontend
