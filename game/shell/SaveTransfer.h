#pragma once
// Export and import of the whole save, for the settings window and the command line
// (--export-save FILE, --import-save FILE). An import is checked whole before anything is
// replaced, and the save it replaces is kept beside it as text.
#include <filesystem>
#include <string>

namespace engine {
class KeyValueStore;
}

namespace game {

struct TransferResult {
    bool ok = false;
    std::string message;         // a text for Tr: what happened, or why nothing did
    std::filesystem::path file;  // the file written: the export, or the copy of the old save
};

// Where the settings window exports to and imports from: "barnstack-save.txt" beside the save
// file (or in the default save folder for a store kept in memory).
std::filesystem::path DefaultTransferFile(const engine::KeyValueStore& store);

TransferResult ExportSave(const engine::KeyValueStore& store, const std::filesystem::path& file);
// Checks `text` as a save; nothing is changed.
TransferResult CheckSaveText(const std::string& text);
// Checks the text, keeps the current save as "save-before-import-<UTC time>.txt" beside the
// save file (not for a store in memory), then makes the store hold the imported save and
// writes it to disk. Nothing changes when the check or the copy fails.
TransferResult ImportSave(engine::KeyValueStore& store, const std::string& text);
// Far more than any save text: a larger file is not one.
inline constexpr long long kMaxSaveTextBytes = 4 << 20;

// The text of a file to import; a message when it cannot be read, is no regular file or is
// larger than kMaxSaveTextBytes (then nothing of it is read).
TransferResult ReadTransferFile(const std::filesystem::path& file, std::string& text);

}  // namespace game
