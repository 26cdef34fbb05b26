/*
 * Turns each analytics event into one JSON line, logs it, appends it to the file if one is open
 * and keeps it in memory. The public event methods differ only in the kind and properties they
 * hand to Append. Events may come before Open; Open does not write those earlier lines to the
 * file.
 */
#include "game/ads/AnalyticsSink.h"

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// The injectable clock as ISO 8601 UTC with milliseconds.
std::string TimeStamp() {
    double now = engine::Clock::NowUnixSeconds();
    double whole = std::floor(now);
    // Cut, not rounded, so the value stays within 0 to 999: a fraction of 0.9996 gives 999, never
    // a four-digit 1000.
    auto millis = static_cast<int>((now - whole) * 1000.0);
    std::time_t seconds = static_cast<std::time_t>(whole);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", millis);
    return text;
}

}  // namespace

bool AnalyticsSink::Open(const std::filesystem::path& file) {
    file_.close();
    path_.clear();
    std::error_code error;
    // A folder that cannot be made is not reported here; opening the file then fails and reports
    // it.
    std::filesystem::create_directories(file.parent_path(), error);
    file_.open(file, std::ios::app);
    if (!file_) {
        engine::Log::Warning("ADS: cannot open the analytics file " + file.string() +
                             "; events are kept in memory only");
        return false;
    }
    path_ = file;
    return true;
}

void AnalyticsSink::DesignEvent(std::string_view eventId) {
    Append("design", eventId, nullptr);
}

void AnalyticsSink::DesignEvent(std::string_view eventName, const Properties& properties) {
    Append("design", eventName, &properties);
}

void AnalyticsSink::AppEvent(std::string_view eventName, const Properties& properties) {
    Append("app", eventName, &properties);
}

void AnalyticsSink::Append(std::string_view kind, std::string_view event,
                           const Properties* properties) {
    if (!enabled_) return;
    engine::Log::Info("ADS: " + std::string(kind) + " event " + std::string(event));
    nlohmann::ordered_json line;
    line["time"] = TimeStamp();
    line["kind"] = kind;
    line["event"] = event;
    // A null pointer leaves the field out, while an empty map still writes {}.
    if (properties) line["properties"] = *properties;
    // Replace bad UTF-8 rather than throw: an event name must never take the game down.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (file_.is_open()) {
        file_ << text << '\n';
        // Flushing each line makes a write failure show at this event; closing the file then sends
        // later events to memory without trying again.
        file_.flush();
        if (!file_) {
            engine::Log::Warning("ADS: writing the analytics file " + path_.string() +
                                 " failed; events are kept in memory only");
            file_.close();
        }
    }
    lines_.push_back(std::move(text));
}

}  // namespace game
