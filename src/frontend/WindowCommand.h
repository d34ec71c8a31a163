#pragma once

#include <iosfwd>

namespace gridhold::frontend {

struct WindowArguments;

// The commands that show a level: playing it in a window, watching a bot play it, and writing
// a screenshot of it without a screen. Each returns the process's exit status: 0 when it ran,
// BadArguments for arguments it cannot use, BrokenContent for an unknown level or content with
// problems, UnusableDataFolder when the folder of progress and preferences cannot be made or
// written, NoDisplay when no window can be shown, WriteFailed when the picture cannot be written,
// BlankPicture when it has fewer colours than asked (with the reason on `err`).
class WindowCommand {
public:
    static constexpr int BrokenContent = 1;
    // The simulator's status for the same problem.
    static constexpr int UnusableDataFolder = 1;
    static constexpr int BadArguments = 2;
    static constexpr int NoDisplay = 3;
    static constexpr int WriteFailed = 4;
    static constexpr int BlankPicture = 5;

    // The game as a player starts it: the splash, then the main menu.
    static int Start(const WindowArguments& arguments, std::ostream& err);
    static int Play(const WindowArguments& arguments, std::ostream& err);
    static int Watch(const WindowArguments& arguments, std::ostream& err);
    static int Shot(const WindowArguments& arguments, std::ostream& out, std::ostream& err);
};

} // namespace gridhold::frontend
