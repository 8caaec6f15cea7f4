#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Silent };

// The platform's log: one line per message on stderr, prefixed with its level and area. Tests
// can capture lines through a sink and raise the threshold to keep their output quiet.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string& area, const std::string& text)>;

    static void write(LogLevel level, const std::string& area, const std::string& text);
    static void debug(const std::string& area, const std::string& text) { write(LogLevel::Debug, area, text); }
    static void info(const std::string& area, const std::string& text) { write(LogLevel::Info, area, text); }
    static void warning(const std::string& area, const std::string& text) { write(LogLevel::Warning, area, text); }
    static void error(const std::string& area, const std::string& text) { write(LogLevel::Error, area, text); }

    // Messages below the threshold are dropped (the default is Info, or MIVY_LOG_LEVEL =
    // debug/info/warning/error/silent).
    static void setThreshold(LogLevel level);
    // Every message of an area passes, debug ones too, whatever the threshold (a development
    // switch such as the host's --log AREA); disableAreas forgets them all.
    static void enableArea(const std::string& area);
    static void disableAreas();
    static LogLevel threshold();
    // Whether a message of that level and area would be written (so a caller can skip building
    // an expensive message).
    static bool passes(LogLevel level, const std::string& area);
    // Receives every message that passes the threshold, instead of stderr; an empty sink
    // restores stderr.
    static void setSink(Sink sink);

    static const char* levelName(LogLevel level);
};

// fmt-style convenience: logf(LogLevel::Info, "files", "read {} bytes", n). The format is always a
// literal of the caller's, never data.
template <class... Args>
void logf(LogLevel level, const std::string& area, fmt::format_string<Args...> format, Args&&... args) {
    if (level < Log::threshold()) return;
    Log::write(level, area, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
