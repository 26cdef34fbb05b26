/*
 * Moves whole saves between a store and text files, leaving the text format to SaveText. An import
 * runs in a fixed order: check the text, copy the current entries, write them out as a backup,
 * replace the store, save it. Each step that fails returns a message, and a failed save puts the
 * copied entries back.
 */
#include "game/shell/SaveTransfer.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/shell/SaveText.h"

namespace game {
namespace {

bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::error_code ignored;
    // A failure here is not reported by itself: opening the file below then fails and gives the
    // answer.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    // Written beside and renamed, so a full disk never leaves half a file under the name.
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the test, because a write error may show only when the buffered bytes go
        // out.
        out.flush();
        if (!out) {
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    // The inner block has closed the stream by now, so the finished file is what gets renamed.
    std::error_code renamed;
    std::filesystem::rename(partial, file, renamed);
    if (renamed) std::filesystem::remove(partial, ignored);
    return !renamed;
}

// The clock is cut to whole seconds because %S would otherwise print a fraction into the file
// name.
std::filesystem::path BackupFile(const engine::KeyValueStore& store) {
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

// Writes what the store holds in memory, including changes not yet saved to its own file.
TransferResult ExportSave(const engine::KeyValueStore& store, const std::filesystem::path& file) {
    if (!WriteWhole(file, WriteSaveText(EntriesOf(store)))) {
        engine::Log::Error("SAVE: cannot write the exported save " + file.string());
        return {false, "无法写入导出文件。", file};
    }
    engine::Log::Info("SAVE: exported to " + file.string());
    return {true, "存档已导出。", file};
}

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
    // Taken before the store is touched, as it serves twice: as the text of the backup and to
    // restore the store if Save fails.
    const SaveEntries current = EntriesOf(store);
    std::filesystem::path backup;
    if (!store.Path().empty()) {
        backup = BackupFile(store);
        if (!WriteWhole(backup, WriteSaveText(current))) {
            engine::Log::Error("SAVE: cannot keep the current save as " + backup.string());
            return {false, "无法保留当前存档的副本，未导入。", backup};
        }
    }
    ReplaceEntries(store, *read.entries);
    if (const engine::Result<void> saved = store.Save(); !saved) {
        // The game goes on with the save the file still holds.
        ReplaceEntries(store, current);
        std::error_code ignored;
        // The store is back to its old entries, so the copy is no longer needed.
        if (!backup.empty()) std::filesystem::remove(backup, ignored);
        engine::Log::Error("SAVE: import not written: " + saved.error().message);
        return {false, "无法写入存档，未导入。", {}};
    }
    engine::Log::Info("SAVE: imported; the replaced save is kept as " + backup.string());
    return {true, "存档已导入。", backup};
}

// `text` is assigned only on success; on a failure the caller's string stays as it was.
TransferResult ReadTransferFile(const std::filesystem::path& file, std::string& text) {
    // Opened without waiting, so that a pipe with no writer cannot hang the game; looked at
    // before anything is read, so that a device or a huge file is refused at once.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {false, "找不到要导入的文件。", file};
    struct stat info = {};
    // Asked of the open descriptor and not of the path, so the file checked is the file read.
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular || info.st_size > kMaxSaveTextBytes) {
        close(fd);
        return {false, regular ? "文件太大，不是 Barnstack 的存档。" : "这不是一个文件，无法导入。",
                file};
    }
    std::string whole(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    ssize_t n = 0;
    // One read may return less than asked, so it repeats until the expected size, the end or an
    // error. An empty file skips the loop and succeeds with an empty text, which ReadSaveText
    // refuses.
    while (got < whole.size() && (n = read(fd, whole.data() + got, whole.size() - got)) > 0)
        got += static_cast<std::size_t>(n);
    close(fd);
    if (n < 0) return {false, "找不到要导入的文件。", file};
    // The file may have shrunk since its size was taken; the unread zeros are cut off.
    whole.resize(got);
    text = std::move(whole);
    return {true, {}, file};
}

}  // namespace game
