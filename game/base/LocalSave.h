#pragma once
// Typed access to the player's key-value store, with the game's encodings on top of the
// store's int / float / string: bools as 1/0, doubles as whole-number text, longs as digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class LocalSave {
public:
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);

    // Stored as an int; only a stored 1 reads as true.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    // Stored as text with the pattern "0"; a text that does not parse reads as 0 (logged).
    static double GetDouble(std::string_view key, std::string_view defaultText);
    static void SetDouble(std::string_view key, double value);

    // The largest amount of any currency a save may hold: far beyond what play reaches, with
    // room left for arithmetic on it.
    static constexpr double kMaxAmount = 1e300;
    // A stored amount as the game can have written it: finite and within [minimum, maximum].
    // Anything else is logged with its key and read as the nearest sound value (NaN as the
    // minimum).
    static double GetAmount(std::string_view key, std::string_view defaultText,
                            double minimum = 0.0, double maximum = kMaxAmount);
    // The same for a stored int (a level, a count) and its range.
    static int GetIntInRange(std::string_view key, int defaultValue, int minimum, int maximum);

    // Unix seconds and other longs, stored as decimal digits. A damaged text is logged and
    // read as 0 rather than taking the game down.
    static std::int64_t GetLong(std::string_view key, std::string_view defaultText);
    static void SetLong(std::string_view key, std::int64_t value);

    // The game's first release (2023-01-01 UTC): no clock time it wrote lies before it.
    static constexpr std::int64_t kFirstReleaseTime = 1'672'531'200;
    // The furthest past now a stored time can lie: boosts bought back to back for longer
    // than anyone plays.
    static constexpr std::int64_t kLongestRunAhead = std::int64_t{30} * 24 * 3600;
    // A stored clock time in Unix seconds, 0 for never, as the game can have written it: from
    // kFirstReleaseTime to `ahead` seconds past `now`. Anything else is logged with its key
    // and read as the nearest of those bounds.
    static std::int64_t GetTime(std::string_view key, std::int64_t now,
                                std::int64_t ahead = kLongestRunAhead);
    // The same check for a time already read from `key`.
    static std::int64_t CheckTime(std::string_view key, std::int64_t value, std::int64_t now,
                                  std::int64_t ahead = kLongestRunAhead);

    static bool HasKey(std::string_view key);
    static void DeleteAll();
    static void SaveAll();
};

}  // namespace game
