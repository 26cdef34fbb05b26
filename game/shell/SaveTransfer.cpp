/*
 * Carries the whole store to and from text files, with SaveText supplying the format and its
 * checks. The export and the copy made before an import take the same path: EntriesOf, then
 * WriteSaveText, then WriteWhole. An import parses first, writes the copy second and replaces the
 * store last, so each early return leaves the store untouched. Reading a file is a separate step
 * from importing its text, which lets a caller run CheckSaveText in between.
 */
#include "game/shell/SaveTransfer.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/shell/SaveText.h"

namespace game {
namespace {

bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::error_code ignored;
    // The error can be dropped: without the folder the stream below fails to open, and that
    // returns false.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    // Written beside and renamed, so a full disk never leaves half a file under the name.
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the test, because a write error met only in the destructor could not be
        // reported.
        out.flush();
        if (!out) {
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code renamed;
    // The block above has closed the stream by now; Windows can refuse to rename an open file. An
    // existing file of that name is replaced.
    std::filesystem::rename(partial, file, renamed);
    if (renamed) std::filesystem::remove(partial, ignored);
    return !renamed;
}

std::filesystem::path BackupFile(const engine::KeyValueStore& store) {
    // Cut to whole seconds so that %S prints no fraction: 14:07:09 UTC ends the name in 140709.
    const auto now =
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    return store.Path().parent_path() / fmt::format("save-before-import-{:%Y%m%d-%H%M%S}.txt", now);
}

}  // namespace

std::filesystem::path DefaultTransferFile(const engine::KeyValueStore& store) {
    const std::filesystem::path save =
        store.Path().empty() ? engine::KeyValueStore::DefaultSavePath() : store.Path();
    return save.parent_path() / "barnstack-save.txt";
}

TransferResult ExportSave(const engine::KeyValueStore& store, const std::filesystem::path& file) {
    if (!WriteWhole(file, WriteSaveText(EntriesOf(store)))) {
        engine::Log::Error("SAVE: cannot write the exported save " + file.string());
        return {false, "无法写入导出文件。", file};
    }
    engine::Log::Info("SAVE: exported to " + file.string());
    return {true, "存档已导出。", file};
}

// The same parse as in ImportSave with the entries dropped, so both give the same verdict and
// error for a text.
TransferResult CheckSaveText(const std::string& text) {
    const SaveTextRead read = ReadSaveText(text);
    if (!read.entries) return {false, read.error, {}};
    return {true, {}, {}};
}

TransferResult ImportSave(engine::KeyValueStore& store, const std::string& text) {
    const SaveTextRead read = ReadSaveText(text);
    if (!read.entries) {
        engine::Log::Warning("SAVE: import refused: " + read.error);
        return {false, read.error, {}};
    }
    // Stays empty for a store without a path, and so does the file in the result.
    std::filesystem::path backup;
    if (!store.Path().empty()) {
        backup = BackupFile(store);
        if (!WriteWhole(backup, WriteSaveText(EntriesOf(store)))) {
            engine::Log::Error("SAVE: cannot keep the current save as " + backup.string());
            return {false, "无法保留当前存档的副本，未导入。", backup};
        }
    }
    ReplaceEntries(store, *read.entries);
    // A failure is logged by the store; the imported values are kept and written on its next flush.
    (void)store.Save();
    engine::Log::Info("SAVE: imported; the replaced save is kept as " + backup.string());
    return {true, "存档已导入。", backup};
}

TransferResult ReadTransferFile(const std::filesystem::path& file, std::string& text) {
    // Binary keeps the line ends as they are; ReadSaveText accepts any kind. `text` is left alone
    // when the file does not open.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {false, "找不到要导入的文件。", file};
    std::ostringstream whole;
    whole << in.rdbuf();
    text = whole.str();
    return {true, {}, file};
}

}  // namespace game
