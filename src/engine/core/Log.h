#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {

enum class LogLevel { Info, Warning, Error, Exception };

// The game's log. Messages are plain English sentences; "{0}"-style placeholders are filled by
// fmt. The sink behind it is spdlog; tests attach a LogCapture to read what was written.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Emit(LogLevel::Info, format, std::forward<Args>(args)...);
    }

    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Emit(LogLevel::Warning, format, std::forward<Args>(args)...);
    }

    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Emit(LogLevel::Error, format, std::forward<Args>(args)...);
    }

    static void Exception(const std::exception& error);

    // Silences the console sink (the simulator prints JSON on stdout and keeps stderr quiet).
    static void SetConsoleEnabled(bool enabled);

private:
    // A fixed message is written as it is: rules log some every step (a slow running out), and
    // formatting would allocate each time.
    template <typename... Args>
    static void Emit(LogLevel level, fmt::format_string<Args...> format, Args&&... args)
    {
        const fmt::string_view view = format;
        const std::string_view text(view.data(), view.size());
        if (sizeof...(Args) == 0 && text.find_first_of("{}") == std::string_view::npos) {
            Write(level, text);
        } else {
            Write(level, fmt::format(format, std::forward<Args>(args)...));
        }
    }
};

struct LogEntry {
    LogLevel Level;
    std::string Message;
};

// Records every message written while it is alive (nested captures each see everything).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(LogLevel level, std::string_view message) const;
    int Count(LogLevel level, std::string_view message) const;
    void Clear() { _entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> _entries;
};

} // namespace gridhold::engine
