#include "game/shell/RestartNotice.h"

#include <string>

#include "engine/platform/KeyValueStore.h"
#include "game/shell/TextTable.h"
#include "game/ui/MsgTipWindow.h"

namespace game {
namespace {

constexpr std::string_view kTextKey = "RestartNotice";
constexpr std::string_view kFileKey = "RestartNoticeFile";

}  // namespace

void LeaveRestartNotice(engine::KeyValueStore& store, std::string_view chinese,
                        const std::filesystem::path& file) {
    store.SetString(kTextKey, chinese);
    if (file.empty())
        store.DeleteKey(kFileKey);
    else
        store.SetString(kFileKey, file.string());
}

void ShowRestartNotice() {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (!store.HasKey(kTextKey)) return;
    const std::string chinese = store.GetString(kTextKey);
    std::string line(Tr(chinese));
    if (store.HasKey(kFileKey)) line += "\n" + store.GetString(kFileKey);
    store.DeleteKey(kTextKey);
    store.DeleteKey(kFileKey);
    MsgTipWindow::ShowTip(line);
}

}  // namespace game
