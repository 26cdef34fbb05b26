#pragma once
// The save as text the player can keep, mail or paste back: a header line with the format
// version, the entries (key, kind and value; floats by their bits so NaN and -0 survive) as
// base64 lines, and a CRC-32 of those lines. Reading checks everything before it returns
// anything, so a damaged or foreign text never reaches the store.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/KeyValueStoreBatch.h"

namespace engine {
class KeyValueStore;
}

namespace game {

using SaveEntries = std::vector<std::pair<std::string, engine::StoreValue>>;

struct SaveTextRead {
    std::optional<SaveEntries> entries;  // set when the text is a whole, valid save
    std::string error;                   // otherwise, what is wrong (a text for Tr)
};

inline constexpr std::string_view kSaveTextHeader = "BARNSTACK SAVE";
inline constexpr int kSaveTextVersion = 1;

std::string WriteSaveText(const SaveEntries& entries);
// Surrounding blanks and line ends of any kind (a text pasted from a mail) are accepted.
SaveTextRead ReadSaveText(std::string_view text);

// Every key of the store, in key order.
SaveEntries EntriesOf(const engine::KeyValueStore& store);
// The store holds exactly the entries afterwards.
void ReplaceEntries(engine::KeyValueStore& store, const SaveEntries& entries);

}  // namespace game
