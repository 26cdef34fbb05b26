#include "engine/host/HostMain.h"

#include <iostream>

#include "engine/host/Host.h"
#include "engine/host/HostOptions.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

int RunHostMain(int argc, const char* const* argv, const std::function<bool(Host&)>& boot) {
    const HostOptionsParse parsed = ParseHostOptions(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode) return *parsed.exitCode;
    std::unique_ptr<Host> host = Host::Create(parsed.options);
    if (!host) return 1;
    if (!boot(*host)) return 1;
    const int exitCode = host->Run();
    // Everything the game wrote while quitting reaches the disk before the program ends.
    KeyValueStore::Current().Save();
    return exitCode;
}

}  // namespace engine
