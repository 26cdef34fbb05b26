// A driver script as --script reads it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/host/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::ParseScript(text, "fuzz");
    return 0;
}
