#pragma once
// Names of the files kept beside a save: backups and files set aside.
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

// "20261224-135501": UTC, sorts as it reads.
std::string UtcFileStamp(std::chrono::system_clock::time_point time);

// `base` + ".<UTC stamp of now>", with "-2", "-3"... when that name is taken.
std::filesystem::path UnusedStampedName(const std::filesystem::path& base);

}  // namespace engine
