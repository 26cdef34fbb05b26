/*
 * Builds file names that carry a UTC time stamp and a number when the name is already taken.
 */
#include "engine/platform/SaveFileNames.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace engine {

std::string UtcFileStamp(std::chrono::system_clock::time_point time) {
    // Floored to whole seconds, since a finer time point would print a fraction after the seconds.
    return fmt::format("{:%Y%m%d-%H%M%S}", std::chrono::floor<std::chrono::seconds>(time));
}

std::filesystem::path UnusedStampedName(const std::filesystem::path& base) {
    const std::string stamped =
        base.string() + "." + UtcFileStamp(std::chrono::system_clock::now());
    std::filesystem::path name = stamped;
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(name, ignored) && n < 1000; ++n)
        name = fmt::format("{}-{}", stamped, n);
    return name;
}

}  // namespace engine
