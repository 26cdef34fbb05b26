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
#include "game/app/Launch.h"
#include "game/art/GameArt.h"
#include "game/shell/DesktopShell.h"
#include "game/ui/SaveBanner.h"

namespace game {
namespace {

std::filesystem::path SavePath(const engine::HostOptions& options) {
    if (!options.save.empty()) return options.save;
    return engine::KeyValueStore::DefaultSavePath();
}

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
        std::filesystem::path save = SavePath(options);
        if (!save.empty()) engine::Log::SetFile(save.parent_path() / "barnstack.log");
    }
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
    host.SetWindowIcon("Atlas/UI/app_icon");
    StartGame(host);
    return true;
}

void StartGame(engine::Host& host) {
    engine::StoreAutoSave::Install(host);
    RegisterGameArt();
    engine::UiFrame::Install(host);
    SaveBanner::Install();
    engine::Scene::CreateGameObject("Launch").AddComponent<Launch>();
    InstallDesktopShell();
}

}  // namespace game
