/*
 * Passes one message across a restart through three keys of the key-value store: one function
 * writes them, the other reads, deletes and shows them.
 */
#include "game/shell/RestartNotice.h"

#include <cstdint>
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "game/shell/ShownPath.h"
#include "game/shell/TextTable.h"
#include "game/ui/MsgTipWindow.h"

namespace game {
namespace {

constexpr std::string_view kTextKey = "RestartNotice";
constexpr std::string_view kFileKey = "RestartNoticeFile";
constexpr std::string_view kToneKey = "RestartNoticeTone";

}  // namespace

void LeaveRestartNotice(engine::KeyValueStore& store, std::string_view chinese,
                        const std::filesystem::path& file, ToastTone tone) {
    store.SetString(kTextKey, chinese);
    store.SetInt(kToneKey, static_cast<std::int32_t>(tone));
    // Without the delete, a file left by an earlier unshown notice would be named after this text.
    if (file.empty())
        store.DeleteKey(kFileKey);
    else
        store.SetString(kFileKey, file.string());
}

void ShowRestartNotice() {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // The text key alone decides whether a notice is waiting; file and tone are extras.
    if (!store.HasKey(kTextKey)) return;
    const std::string chinese = store.GetString(kTextKey);
    std::string line(Tr(chinese));
    if (store.HasKey(kFileKey)) line += "\n" + ShownPath(store.GetString(kFileKey));
    // A notice without a tone it knows says nothing good or bad.
    ToastTone tone = ToastTone::Notice;
    for (ToastTone known : {ToastTone::Refusal, ToastTone::Success})
        if (store.GetInt(kToneKey, -1) == static_cast<std::int32_t>(known)) tone = known;
    // All three keys go before the toast, so the notice is not shown again from this store.
    store.DeleteKey(kTextKey);
    store.DeleteKey(kFileKey);
    store.DeleteKey(kToneKey);
    MsgTipWindow::ShowTip(line, {}, tone);
}

}  // namespace game
