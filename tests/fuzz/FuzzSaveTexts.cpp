// A save text as an import reads it; one that is taken must be written back to the same
// entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/KeyValueStoreBatch.h"
#include "game/shell/SaveText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::SaveTextRead read = game::ReadSaveText(text);
    if (!read.entries) return 0;
    const game::SaveTextRead again = game::ReadSaveText(game::WriteSaveText(*read.entries));
    if (!again.entries || again.entries->size() != read.entries->size()) std::abort();
    for (std::size_t i = 0; i < read.entries->size(); ++i) {
        const auto& [key, value] = (*read.entries)[i];
        const auto& [keyAgain, valueAgain] = (*again.entries)[i];
        if (key != keyAgain || !engine::SameStoreValue(value, valueAgain)) std::abort();
    }
    return 0;
}
