/*
 * Prepares the process in a fixed order and then either copies the save in or out or starts the
 * game. OpenSave comes first because both the transfer and the game work on the current
 * KeyValueStore it installs. The log and the asset folder follow, and a failure in the save or the
 * assets makes Boot return false before anything is launched. StartGame is the part that needs
 * only a host and an installed save, so it can run without the steps that read the options.
 */
#include "game/app/Boot.h"

#include <iostream>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreAutoSave.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiFrame.h"
#include "game/ads/AdsHandler.h"
#include "game/app/Launch.h"
#include "game/screens/AdCardWindow.h"
#include "game/shell/DesktopShell.h"
#include "game/shell/SaveTransfer.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/TextTable.h"
#include "game/ui/SaveBanner.h"

namespace game {
namespace {

// An explicit save option wins over the default place. The result can be empty when no default
// exists, so both callers test for that.
std::filesystem::path SavePath(const engine::HostOptions& options) {
    if (!options.save.empty()) return options.save;
    return engine::KeyValueStore::DefaultSavePath();
}

// Runs before OpenLog, so a failure is printed to the terminal as well as logged. On false no
// store has been installed.
bool OpenSave(const engine::HostOptions& options) {
    if (options.memorySave) {
        engine::KeyValueStore::SetCurrent(engine::KeyValueStore::OpenInMemory());
        return true;
    }
    std::filesystem::path path = SavePath(options);
    if (path.empty()) {
        std::cerr << "barnstack: no place for the save file: set XDG_DATA_HOME or HOME, or pass "
                     "--save FILE or --memory-save\n";
        return false;
    }
    engine::StoreOpenOptions storeOptions;
    storeOptions.restoreNewestBackup = options.restoreBackup;
    auto opened = engine::KeyValueStore::OpenFile(path, storeOptions);
    if (!opened) {
        engine::Log::Error(opened.error().message);
        std::string lines = opened.error().message;
        // Puts the program's prefix on each line after the first, which gets its own when printed:
        // "a\nb" becomes "a\nbarnstack: b". The search resumes inside the inserted text, which
        // holds no newline, so the loop moves on and ends.
        for (std::size_t at = lines.find('\n'); at != std::string::npos;
             at = lines.find('\n', at + 1))
            lines.insert(at + 1, "barnstack: ");
        std::cerr << "barnstack: " << lines << "\n";
        // Another copy of the game is the one thing that moving the file would not mend.
        if (opened.error().message.find("is in use by another copy") == std::string::npos)
            std::cerr << "barnstack: move the file away or start with --save FILE\n";
        return false;
    }
    engine::KeyValueStore::SetCurrent(std::move(opened).value());
    return true;
}

// The log lives beside the save unless the options name another file.
void OpenLog(const engine::HostOptions& options) {
    if (!options.log.empty()) {
        engine::Log::SetFile(options.log);
    } else if (!options.memorySave) {
        // A save at /x/game.save puts the log at /x/barnstack.log. An in-memory save without a log
        // option sets no log file.
        std::filesystem::path save = SavePath(options);
        if (!save.empty()) engine::Log::SetFile(save.parent_path() / "barnstack.log");
    }
}

// --export-save FILE, --import-save FILE: what happened goes to the terminal.
bool TransferSaveFromCommandLine(const engine::HostOptions& options) {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    ShellSettings::Instance().ReadStored();  // the messages in the player's language
    TransferResult result;
    // Export wins when both options are given, and the import is then ignored.
    if (!options.exportSave.empty()) {
        result = ExportSave(store, options.exportSave);
    } else {
        std::string text;
        result = ReadTransferFile(options.importSave, text);
        // ImportSave runs only on text that was read; otherwise the read's own failure stays in
        // result and is the one reported.
        if (result.ok) result = ImportSave(store, text);
    }
    const std::string message(Tr(result.message));
    std::ostream& out = result.ok ? std::cout : std::cerr;
    out << "barnstack: " << message;
    if (!result.file.empty()) out << " " << result.file.string();
    out << "\n";
    return result.ok;
}

}  // namespace

bool Boot(engine::Host& host) {
    const engine::HostOptions& options = host.options();
    if (!OpenSave(options)) return false;
    OpenLog(options);
    if (!options.assets.empty()) {
        const engine::Result<void> assets = engine::AssetRoot::SetFolder(options.assets);
        if (!assets) {
            engine::Log::Error(assets.error().message);
            return false;
        }
    }
    if (!options.exportSave.empty() || !options.importSave.empty()) {
        // The save is carried out or in, and the program ends without playing.
        const bool done = TransferSaveFromCommandLine(options);
        // Requested whether the transfer worked or not, since no Launch object is made on this
        // path; the return value carries the outcome.
        host.InjectQuit();
        return done;
    }
    host.SetWindowIcon("Atlas/UI/app_icon");
    StartGame(host);
    // The desktop's card over a playing advert; the game's own tests run without it.
    AdCardWindow::FollowAdverts(AdsHandler::Instance());
    return true;
}

void StartGame(engine::Host& host) {
    engine::StoreAutoSave::Install(host);
    engine::UiFrame::Install(host);
    SaveBanner::Install();
    // Launch::Start reads the path of KeyValueStore::Current(), so the store has to be installed
    // by now.
    engine::Scene::CreateGameObject("Launch").AddComponent<Launch>();
    InstallDesktopShell();
}

}  // namespace game
