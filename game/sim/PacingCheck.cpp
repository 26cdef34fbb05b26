/*
 * Reads the wanted opening times of floors from a table in a text and reports where a simulated
 * run missed them. ReadPacingBounds finds the heading and lets Row and Number turn each line into
 * a bound or drop it; CheckPacing then compares those bounds with the opening times in the run's
 * summary. Bounds are in minutes and the run's times in seconds, so the check converts between
 * them.
 */
#include "game/sim/PacingCheck.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/core/FloatChars.h"

namespace game::sim {
namespace {

constexpr std::string_view kHeading = "### Pacing bounds";

// Strips spaces only; a tab or carriage return stays and makes Number refuse the cell.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::optional<double> Number(std::string_view text) {
    text = Trim(text);
    double value = 0.0;
    auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
    // The whole cell has to be a number, so "6 min" is refused rather than read as 6.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "| 2 | 1 | 6 |" -> the three cells; none for a line of another shape.
std::optional<FloorBound> Row(std::string_view line) {
    std::vector<std::string_view> cells;
    if (line.empty() || line.front() != '|') return std::nullopt;
    line.remove_prefix(1);
    // A cell counts once a bar closes it: "| 2 | 1" yields just the cell 2. Text after the last
    // bar is dropped.
    for (std::size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|')) {
        cells.push_back(line.substr(0, bar));
        line.remove_prefix(bar + 1);
    }
    if (cells.size() < 3) return std::nullopt;
    std::optional<double> floor = Number(cells[0]);
    std::optional<double> earliest = Number(cells[1]);
    std::optional<double> latest = Number(cells[2]);
    // This also drops the table's title row and its row of dashes, which hold no numbers.
    if (!floor || !earliest || !latest) return std::nullopt;
    return FloorBound{static_cast<int>(*floor), *earliest, *latest};
}

}  // namespace

std::vector<FloorBound> ReadPacingBounds(std::string_view readme) {
    std::vector<FloorBound> bounds;
    std::size_t at = readme.find(kHeading);
    if (at == std::string_view::npos) return bounds;
    readme.remove_prefix(at + kHeading.size());
    while (!readme.empty()) {
        const std::size_t end = readme.find('\n');
        const std::string_view line = readme.substr(0, end);
        // A heading of any depth ends the table, so later tables are not read as bounds.
        if (line.starts_with("#")) break;  // the next section
        if (std::optional<FloorBound> row = Row(line)) bounds.push_back(*row);
        if (end == std::string_view::npos) break;
        readme.remove_prefix(end + 1);
    }
    return bounds;
}

std::vector<std::string> CheckPacing(const Summary& run, double ranSeconds,
                                     const std::vector<FloorBound>& bounds) {
    std::vector<std::string> failures;
    for (const FloorBound& bound : bounds) {
        const std::string wanted =
            fmt::format("{} to {}", FormatDuration(bound.earliestMinutes * 60.0),
                        FormatDuration(bound.latestMinutes * 60.0));
        auto opened = run.floorOpened.find(bound.floor);
        if (opened == run.floorOpened.end()) {
            // A run that ended before the latest time proves nothing about a floor still closed.
            if (ranSeconds >= bound.latestMinutes * 60.0)
                failures.push_back(fmt::format("floor {} not open after {} (wanted {})",
                                               bound.floor, FormatDuration(ranSeconds), wanted));
            continue;
        }
        const double minutes = opened->second / 60.0;
        // Both limits are allowed: with 1 to 6 minutes, opening at 360 seconds passes and at 361
        // fails.
        if (minutes < bound.earliestMinutes || minutes > bound.latestMinutes)
            failures.push_back(fmt::format("floor {} opened after {} (wanted {})", bound.floor,
                                           FormatDuration(opened->second), wanted));
    }
    return failures;
}

}  // namespace game::sim
