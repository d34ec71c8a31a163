#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace gridhold::engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> Console = spdlog::stderr_color_mt("gridhold");
    bool ConsoleEnabled = true;
    std::vector<LogCapture*> Captures;
};

LogState& State()
{
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error:
    case LogLevel::Exception: return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    if (state.ConsoleEnabled) {
        state.Console->log(ToSpdlog(level), message);
    }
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
    State().ConsoleEnabled = enabled;
}

LogCapture::LogCapture()
{
    State().Captures.push_back(this);
}

LogCapture::~LogCapture()
{
    auto& captures = State().Captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const
{
    return Count(level, message) > 0;
}

int LogCapture::Count(LogLevel level, std::string_view message) const
{
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
        return entry.Level == level && entry.Message == message;
    }));
}

} // namespace gridhold::engine
