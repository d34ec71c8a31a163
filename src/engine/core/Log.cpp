/*
 * Sends each message to a spdlog logger on stderr and copies it into every registered LogCapture.
 * Both live in one LogState, whose mutex is taken by writing, by switching the console and by
 * captures as they come and go. A capture registers itself when constructed and leaves when
 * destroyed.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace gridhold::engine {
namespace {

// The log is the one process-wide channel: diagnostics must reach stderr from anywhere, loaders
// and destructors included, and nothing in the game reads it back. Threads that log at once
// (simulations side by side) take turns.
struct LogState {
    std::mutex Lock;
    // spdlog registers loggers by name and throws on a duplicate, so this must be built only once,
    // as State() ensures.
    std::shared_ptr<spdlog::logger> Console = spdlog::stderr_color_mt("gridhold");
    bool ConsoleEnabled = true;
    // Not owned; each capture removes its own pointer before it dies.
    std::vector<LogCapture*> Captures;
};

LogState& State()
{
    // Built on first use, which C++ makes thread-safe, so logging works even during static
    // initialization.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    // The console shows both alike; only captures keep them apart.
    case LogLevel::Error:
    case LogLevel::Exception: return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    const std::lock_guard lock(state.Lock);
    if (state.ConsoleEnabled) {
        state.Console->log(ToSpdlog(level), message);
    }
    // Runs with the console off too, so silencing it does not blind captures.
    for (LogCapture* capture : state.Captures) {
        capture->_entries.push_back({level, std::string(message)});
    }
}

void Log::Exception(const std::exception& error)
{
    Write(LogLevel::Exception, error.what());
}

void Log::SetConsoleEnabled(bool enabled)
{
    LogState& state = State();
    const std::lock_guard lock(state.Lock);
    state.ConsoleEnabled = enabled;
}

LogCapture::LogCapture()
{
    LogState& state = State();
    const std::lock_guard lock(state.Lock);
    state.Captures.push_back(this);
}

LogCapture::~LogCapture()
{
    LogState& state = State();
    const std::lock_guard lock(state.Lock);
    auto& captures = state.Captures;
    // Removes by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const
{
    return Count(level, message) > 0;
}

int LogCapture::Count(LogLevel level, std::string_view message) const
{
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
        // The whole text must match, not just a part of it.
        return entry.Level == level && entry.Message == message;
    }));
}

} // namespace gridhold::engine
