/*
 * Formats amounts, times and colour strings for display, and wraps random numbers, interpolation,
 * rotation and delayed calls. Both number formatters print values below 10^unitCount in full; from
 * there the style field picks either exponent text or repeated division by 1000, where the count
 * of divisions selects the suffix through GetUnit. Colour text is tried as a name first, then as
 * digits, and a failure is logged and gives a transparent result. Apart from style the methods
 * share no state, so they can be called in any order.
 */
#include "game/economy/ToolMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/base/CoDelegator.h"
#include "game/refdata/records/RefUnits.h"

namespace game {
namespace {

// Drops trailing zeros, and the point when nothing is left after it; the first character stays.
void TrimDecimals(std::string& text) {
    // Expects text with a decimal part: "1.50" becomes "1.5" and "2.00" becomes "2", but a plain
    // "100" would shrink to "1". ACNum therefore skips the trim for whole numbers.
    while (text.size() > 1) {
        char last = text.back();
        if (last == '0') {
            text.pop_back();
            continue;
        }
        if (last < '0' || last > '9') text.pop_back();
        break;
    }
}

// The decimal text, with a "0" in front when asked: (7, true) -> "07".
std::string WithLeadingZero(int value, bool pad) {
    return (pad ? "0" : "") + std::to_string(value);
}

// The colour names an HTML colour string may use instead of digits.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kColorNames{{
    {"red", "#FF0000"},      {"cyan", "#00FFFF"},      {"blue", "#0000FF"},
    {"darkblue", "#0000A0"}, {"lightblue", "#ADD8E6"}, {"purple", "#800080"},
    {"yellow", "#FFFF00"},   {"lime", "#00FF00"},      {"fuchsia", "#FF00FF"},
    {"white", "#FFFFFF"},    {"silver", "#C0C0C0"},    {"grey", "#808080"},
    {"gray", "#808080"},     {"black", "#000000"},     {"orange", "#FFA500"},
    {"brown", "#A52A2A"},    {"maroon", "#800000"},    {"green", "#008000"},
    {"olive", "#808000"},    {"navy", "#000080"},      {"teal", "#008080"},
    {"aqua", "#00FFFF"},     {"magenta", "#FF00FF"},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    for (const auto& [name, digits] : kColorNames)
        if (EqualsIgnoringCase(text, name)) return engine::ParseHexColor(digits);
    // The short forms double every digit: #1A3 is #11AA33.
    if ((text.size() == 4 || text.size() == 5) && text[0] == '#') {
        std::string longForm = "#";
        for (char digit : text.substr(1)) longForm += std::string(2, digit);
        return engine::ParseHexColor(longForm);
    }
    return engine::ParseHexColor(text);
}

// Both parameters are taken by value so that they live in the coroutine's frame through the wait;
// a reference could dangle by the time the callback runs.
engine::Routine RunAfter(std::function<void()> callBack, float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    callBack();
}

// The ends are returned directly, so float rounding cannot touch them. In between, the step is
// truncated toward a: 10 to 20 at 0.25 gives 12, and 20 to 10 gives 18.
template <typename T>
T LerpClamped(T a, T b, float t) {
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    return a + static_cast<T>(static_cast<float>(b - a) * t);
}

}  // namespace

namespace {

// Three significant digits and a bare exponent: 1234567 -> "1.23e6".
std::string ScientificText(double num) {
    // 1234567 comes out as "1.23e+06"; the steps below cut the plus sign and the padding zeros. An
    // exponent of "+00" is erased whole and gets its "0" back.
    std::string text = fmt::format("{:.2e}", num);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.starts_with('-');
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    if (exponent.empty()) exponent = "0";
    return text.substr(0, e) + "e" + (negative ? "-" : "") + exponent;
}

// Three significant digits before an exponent that is a multiple of three: 1.23e15, 12.3e15,
// 123e15.
std::string EngineeringText(double num) {
    // The scientific text's rounding decides the exponent, so 999.999e12 reads 1.00e15.
    const std::string scientific = fmt::format("{:.2e}", num);
    const std::size_t e = scientific.find('e');
    if (e == std::string::npos) return scientific;
    const int exponent = std::stoi(scientific.substr(e + 1));
    // The second remainder keeps shift in 0 to 2 for negative exponents, as % keeps the sign: -2
    // gives 1, so the printed exponent becomes -3.
    const int shift = ((exponent % 3) + 3) % 3;
    const double mantissa = std::stod(scientific.substr(0, e)) * std::pow(10.0, shift);
    // Each place the point moves right takes one decimal away: 1.23e16 has shift 1 and prints as
    // 12.3e15.
    const int decimals = 2 - shift;
    return fmt::format("{:.{}f}e{}", mantissa, decimals, exponent - shift);
}

std::string ExponentText(double num, NumberStyle style) {
    return style == NumberStyle::Engineering ? EngineeringText(num) : ScientificText(num);
}

}  // namespace

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) const {
    const double threshold = std::pow(10.0, unitCount);
    // Infinity would never be scaled below the threshold.
    if (num < threshold || !std::isfinite(num))
        return engine::FormatNumber(num, getFloat ? "#0.0" : "#0");
    if (style != NumberStyle::Suffix) return ExponentText(num, style);

    // The amount is known to reach the threshold, so at least one division is due. With unitCount
    // 6 the limit is a million, and 1234567 stops at 1234.567 after one.
    int divisions = 0;
    do {
        num /= 1000.0;
        ++divisions;
    } while (num >= threshold);

    const char* pattern = "#0.00";
    if (num >= 100.0) {
        double whole = std::trunc(num);
        // The first decimal is tested by truncation: 123.456 gives 4 and keeps one place, 100.04
        // gives 0 and prints as "100".
        int firstDecimal = static_cast<int>((num - whole) * 10.0);
        pattern = firstDecimal > 0 ? "#0.0" : "#0";
    }
    std::string text = engine::FormatNumber(num, pattern);
    if (std::string_view(pattern) != "#0") TrimDecimals(text);
    return text + GetUnit(divisions);
}

std::string ToolMgr::ACNumToRound(double num, int unitCount) const {
    const double threshold = std::pow(10.0, unitCount);
    if (!std::isfinite(num)) return engine::FormatNumber(num, "0");
    if (style != NumberStyle::Suffix && num >= threshold) return ExponentText(num, style);
    int divisions = 0;
    // A value below the threshold skips the loop and gets an empty suffix from GetUnit(0).
    // Infinity must have been returned before this, or the loop would never end.
    while (num >= threshold) {
        num /= 1000.0;
        ++divisions;
    }
    return engine::FormatNumber(num, "0") + GetUnit(divisions);
}

std::string ToolMgr::GetUnit(int units) const {
    if (units < 1 || static_cast<std::size_t>(units) >= RefUnits::cacheMap.size()) return {};
    const RefUnits* unit = RefUnits::GetRef(units - 1);
    return unit ? unit->Part : std::string();
}

std::string ToolMgr::GetTimeDesc(float second, bool containZero) const {
    if (second == 0.0f && !containZero) return "--:--";
    // A boost stacked beyond what an int counts in seconds (68 years) shows as that long.
    const double held = std::clamp(static_cast<double>(second),
                                   static_cast<double>(std::numeric_limits<int>::min()),
                                   static_cast<double>(std::numeric_limits<int>::max()));
    int total = static_cast<int>(held);
    int minutes = total / 60;
    int seconds = total % 60;
    // Minutes are not split into hours: 3725 seconds gives "62:05". A total below 600 means fewer
    // than ten minutes, hence the padding: 599 gives "09:59".
    return WithLeadingZero(minutes, total < 600) + ":" + WithLeadingZero(seconds, seconds < 10);
}

engine::Color ToolMgr::HexToColor(const std::string& hex) const {
    if (std::optional<engine::Color> color = ParseHtmlColor(hex)) return *color;
    engine::Log::Error("Hex " + hex + " To Color Failed!");
    return engine::Color::Transparent();
}

int ToolMgr::RangeWithMax(int min, int max) const {
    // Range leaves its upper end out, so the limit moves up by one: 1 to 6 asks for 1 to 7. max
    // must stay below the largest int.
    return Range(min, max + 1);
}

int ToolMgr::Range(int min, int max) const {
    return engine::Random::Range(min, max);
}

std::int64_t ToolMgr::Lerp(std::int64_t a, std::int64_t b, float t) const {
    return LerpClamped(a, b, t);
}

int ToolMgr::Lerp(int a, int b, float t) const {
    return LerpClamped(a, b, t);
}

engine::Vec3 ToolMgr::GetRotPos(engine::Vec3 pos, engine::Vec3 center, float angle,
                                bool yAxis) const {
    // std::cos and std::sin take radians. At 90 degrees the offset (1, 0) turns into (0, 1), so
    // positive angles go from x toward y, or toward z with yAxis.
    const float radians = angle * 0.017453292f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float dx = pos.x - center.x;
    if (!yAxis) {
        const float dy = pos.y - center.y;
        return {center.x + dx * cosine - dy * sine, center.y + dy * cosine + dx * sine, center.z};
    }
    const float dz = pos.z - center.z;
    return {center.x + dx * cosine - dz * sine, center.y, center.z + dz * cosine + dx * sine};
}

void ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) const {
    // The callback is moved into the routine and no handle is returned, so whatever it captures by
    // reference must outlive the delay.
    CoDelegator::StartRoutine(RunAfter(std::move(callBack), delayTime), "DelayCallBack");
}

}  // namespace game
