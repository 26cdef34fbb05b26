/*
 * Sends each line to up to three places: stderr, an open log file and an in-memory list. The level
 * shortcuts all pass through Write, which picks the targets from one process-wide LogState. Write,
 * the setters and the capture methods each hold that state's mutex until they return, so none of
 * them may call another. SetFile swaps the file target, and the capture methods fill, search and
 * empty the list.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> stderrLogger;
    std::shared_ptr<spdlog::logger> fileLogger;
    bool echo = true;
    bool capturing = false;
    std::vector<LogLine> captured;
    std::mutex mutex;  // the game is single-threaded; the store's flush thread may log
};

LogState& State() {
    static LogState state;
    if (!state.stderrLogger) {
        // Built directly rather than through spdlog's factory functions, so the logger stays out
        // of spdlog's name registry. The pattern gives lines such as "[error] text".
        state.stderrLogger = std::make_shared<spdlog::logger>(
            "stderr", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        state.stderrLogger->set_pattern("[%l] %v");
        state.stderrLogger->set_level(spdlog::level::info);
    }
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the three enumerators, which is then logged as info.
    return spdlog::level::info;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The text is passed as an argument, not as the format string, so braces in a message are
    // printed as they are.
    if (state.echo) state.stderrLogger->log(ToSpd(level), "{}", text);
    if (state.fileLogger) {
        state.fileLogger->log(ToSpd(level), "{}", text);
        // Info lines may wait in the file's buffer; warnings and errors are pushed out at once.
        if (level != LogLevel::Info) state.fileLogger->flush();
    }
    if (state.capturing) state.captured.push_back({level, std::string(text)});
}

bool Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fileLogger) state.fileLogger->flush();
    // The old file is let go before the new one is opened, so a failed open leaves no file target
    // at all.
    state.fileLogger.reset();
    if (path.empty()) return true;
    try {
        // The false means do not truncate: an existing file is appended to.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), false);
        state.fileLogger = std::make_shared<spdlog::logger>("file", sink);
        state.fileLogger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        state.fileLogger->set_level(spdlog::level::info);
        state.fileLogger->flush_on(spdlog::level::warn);
        return true;
    } catch (const spdlog::spdlog_ex& ex) {
        // Goes straight to the stderr logger because Log::Error would lock the mutex already held
        // here. The line therefore ignores the echo setting and is not captured.
        state.stderrLogger->error("LOG: cannot open log file {}: {}", path.string(), ex.what());
        return false;
    }
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::StartCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captured.clear();
    state.capturing = true;
}

void Log::StopCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.capturing = false;
}

std::vector<LogLine> Log::Captured() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The copy is made under the lock, so the caller can read it while other lines arrive.
    return state.captured;
}

bool Log::CapturedContains(std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // A case-sensitive substring search; an empty text matches as soon as one line is captured.
    for (const LogLine& line : state.captured)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

bool Log::CapturedContains(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (const LogLine& line : state.captured)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

void Log::ClearCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The capturing flag is left alone, so a running capture goes on from empty.
    state.captured.clear();
}

}  // namespace engine
