/*
 * Builds the description on the first request from SDL's platform name and the kernel release,
 * then keeps it in one static slot, which the setter may fill or overwrite at any time.
 */
#include "engine/platform/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <optional>

namespace engine {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> description;
    return description;
}

std::string Detect() {
    std::string description = SDL_GetPlatform();
    utsname name{};
    // When uname fails, the platform name stands alone.
    if (uname(&name) == 0) description += std::string(" ") + name.release;
    return description;
}

}  // namespace

const std::string& DeviceInfo::OperatingSystem() {
    if (!Override()) Override() = Detect();
    return *Override();
}

void DeviceInfo::SetOperatingSystem(std::string description) {
    Override() = std::move(description);
}

}  // namespace engine
