#pragma once

#include "engine/ui/UiInspector.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gridhold::engine {
class Engine;
}

namespace gridhold::frontend {

class Letterbox;

// The window commands' `--ui-tree FILE`: after every frame in which what the inspector lists
// changed, the file is replaced (atomically) by one JSON document of the window's size and its
// elements, rects in window units from the upper-left corner, so a tool can click them. Writes
// are at least MinimumInterval of real time apart; a change made within it is written once the
// interval has passed, and Finish writes whatever is still pending.
class UiTreeWriter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds MinimumInterval {100};

    explicit UiTreeWriter(std::filesystem::path file) : _file(std::move(file)) {}

    void AfterFrame(engine::Engine& engine, const Letterbox& letterbox, Clock::time_point now);
    void Finish(engine::Engine& engine, const Letterbox& letterbox);

    // The document for these entries (screen rects) as the window shows them.
    static std::string Document(const std::vector<engine::UiInspectorEntry>& entries, const Letterbox& letterbox);

    // How many documents were written.
    int WrittenCount() const { return _writes; }

private:
    void WriteIfChanged(engine::Engine& engine, const Letterbox& letterbox, std::optional<Clock::time_point> now);

    std::filesystem::path _file;
    std::vector<engine::UiInspectorEntry> _entries;
    std::string _written;
    std::optional<Clock::time_point> _lastWrite;
    int _writes = 0;
    bool _failureReported = false;
};

} // namespace gridhold::frontend
