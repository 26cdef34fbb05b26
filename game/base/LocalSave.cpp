/*
 * Turns typed reads and writes into calls on the current key-value store, fetched anew for each
 * call. Bools travel through the int pair, doubles and longs through the string pair, so a default
 * given as text is parsed just like a stored one. The range-checking readers sit on top and mend
 * only what they return: the stored value stays as it was and is logged again at the next read
 * until a setter overwrites it.
 */
#include "game/base/LocalSave.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/NumberParse.h"
#include "engine/platform/KeyValueStore.h"
#include "game/base/StoredDouble.h"

namespace game {
namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Current();
}

}  // namespace

int LocalSave::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(std::string(key), defaultValue);
}
void LocalSave::SetInt(std::string_view key, int value) {
    Store().SetInt(std::string(key), value);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(std::string(key), defaultValue);
}
void LocalSave::SetFloat(std::string_view key, float value) {
    Store().SetFloat(std::string(key), value);
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(std::string(key), std::string(defaultValue));
}
void LocalSave::SetString(std::string_view key, std::string_view value) {
    Store().SetString(std::string(key), std::string(value));
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    // A stored 2 reads as false even when the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

double LocalSave::GetDouble(std::string_view key, std::string_view defaultText) {
    double value = 0.0;
    // The result can be ignored because a failed parse leaves 0 in value.
    TryDoubleParse(GetString(key, defaultText), value);
    return value;
}
void LocalSave::SetDouble(std::string_view key, double value) {
    // The fraction is lost in the text: 2.5 is written as 3 and reads back as 3.
    SetString(key, engine::FormatNumber(value, "0"));
}

double LocalSave::GetAmount(std::string_view key, std::string_view defaultText, double minimum,
                            double maximum) {
    const double value = GetDouble(key, defaultText);
    // NaN fails both comparisons here and the one below, and so ends at the minimum. With the
    // default bounds -5 reads as 0 and infinity as 1e300.
    if (value >= minimum && value <= maximum) return value;
    const double mended = value > maximum ? maximum : minimum;
    // The text is fetched again so that the log shows what is stored, not the 0 that a failed
    // parse gives.
    engine::Log::Warning(
        fmt::format("SAVE: \"{}\" holds {}, outside what the game produces ({} to {}); read as {}",
                    key, GetString(key, defaultText), minimum, maximum, mended));
    return mended;
}

int LocalSave::GetIntInRange(std::string_view key, int defaultValue, int minimum, int maximum) {
    const int value = GetInt(key, defaultValue);
    if (value >= minimum && value <= maximum) return value;
    const int mended = value > maximum ? maximum : minimum;
    engine::Log::Warning(
        fmt::format("SAVE: \"{}\" holds {}, outside what the game produces ({} to {}); read as {}",
                    key, value, minimum, maximum, mended));
    return mended;
}

std::int64_t LocalSave::GetLong(std::string_view key, std::string_view defaultText) {
    std::string text = GetString(key, defaultText);
    std::int64_t value = 0;
    std::string error;
    if (!engine::TryParseInt64(text, value, &error)) {
        engine::Log::Error(std::string(key) + ": " + text + " Error:" + error);
        return 0;
    }
    return value;
}
void LocalSave::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

std::int64_t LocalSave::GetTime(std::string_view key, std::int64_t now, std::int64_t ahead) {
    // A missing key and a damaged text both arrive as 0, which passes the check as never.
    return CheckTime(key, GetLong(key, "0"), now, ahead);
}

std::int64_t LocalSave::CheckTime(std::string_view key, std::int64_t value, std::int64_t now,
                                  std::int64_t ahead) {
    // A clock set before the first release would otherwise put the upper bound below the lower
    // one. With now 0 and ahead 3600, latest is 1672534800.
    const std::int64_t latest = std::max(now, kFirstReleaseTime) + ahead;
    if (value == 0 || (value >= kFirstReleaseTime && value <= latest)) return value;
    const std::int64_t mended = value > latest ? latest : kFirstReleaseTime;
    engine::Log::Warning(fmt::format(
        "SAVE: \"{}\" holds the time {}, outside what the game can have written ({} to {}); "
        "read as {}",
        key, value, kFirstReleaseTime, latest, mended));
    return mended;
}

bool LocalSave::HasKey(std::string_view key) {
    return Store().HasKey(std::string(key));
}
void LocalSave::DeleteAll() {
    Store().DeleteAll();
}
void LocalSave::SaveAll() {
    // A failure is logged by the store, and its changes wait for the next flush.
    (void)Store().Save();
}

}  // namespace game
