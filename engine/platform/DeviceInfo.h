#pragma once
// What the game may ask about the device it runs on.
#include <string>

namespace engine {

class DeviceInfo {
public:
    // The operating system as one line of text, e.g. "Linux 6.1.0-18-amd64". A port (or a
    // test) that knows better sets it.
    static const std::string& OperatingSystem();
    static void SetOperatingSystem(std::string description);
};

}  // namespace engine
