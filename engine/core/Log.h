#pragma once
// Plain-line logging at three levels to stderr and an optional log file, with an in-memory
// capture that tests read to check the game's own messages verbatim.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Also append every line to this file (created with its folders); empty path stops it.
    // Returns false, and keeps logging to stderr only, when the file cannot be opened.
    static bool SetFile(const std::filesystem::path& path);
    // Lines to stderr can be silenced (benchmarks); the file and the capture still get them.
    static void SetEchoToStderr(bool echo);

    // Capture: every line written from now on is also kept in memory, until StopCapture; the
    // lines stay readable after it, and the next StartCapture begins empty.
    static void StartCapture();
    static void StopCapture();
    static std::vector<LogLine> Captured();
    // Whether a captured line of the level contains the text (any level when omitted).
    static bool CapturedContains(std::string_view text);
    static bool CapturedContains(LogLevel level, std::string_view text);
    static void ClearCapture();
};

std::string_view ToString(LogLevel level);

}  // namespace engine
