#pragma once
// Where analytics events go on a desktop build: every design event and app event becomes one
// JSON line with a UTC time stamp, appended to a file (beside the save) and kept in memory;
// the log gets a line per event too ("ADS: design event AnimalMerge:3").
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/Singleton.h"

namespace game {

class AnalyticsSink : public Singleton<AnalyticsSink> {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    using Properties = std::map<std::string, std::string>;

    // Appends from now on to that file (created with its folders); false, logged, when it
    // cannot be opened: the lines are then kept in memory only.
    bool Open(const std::filesystem::path& file);
    // Whether events are reported at all (the settings record's enableEventReport).
    bool IsEventReportEnabled() const { return enabled_; }
    void SetEventReportEnabled(bool enabled) { enabled_ = enabled; }

    // {"time":"2026-01-02T03:04:05.678Z","kind":"design","event":"AnimalMerge:3"}
    void DesignEvent(std::string_view eventId);
    // A design event with properties, passed on as they are.
    void DesignEvent(std::string_view eventName, const Properties& properties);
    // {"time":...,"kind":"app","event":"ad_Reward_Count_5","properties":{}}
    void AppEvent(std::string_view eventName, const Properties& properties = {});

    // Every line reported since the start, oldest first.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    void Append(std::string_view kind, std::string_view event, const Properties* properties);

    std::ofstream file_;
    std::filesystem::path path_;
    std::vector<std::string> lines_;
    bool enabled_ = true;
};

}  // namespace game
