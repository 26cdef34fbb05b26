// A window template with its includes: the input is the template, and every include names
// the input again, so that nesting and repeats are reached.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/TemplateParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)engine::ParseTemplate(text, "ui/Fuzz", [&text](std::string_view path) {
        return path.starts_with("Prefab/") ? std::optional<std::string>(text) : std::nullopt;
    });
    return 0;
}
