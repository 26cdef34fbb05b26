#include "game/shell/DesktopShell.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/screens/MainWindow.h"
#include "game/screens/SettingsWindow.h"
#include "game/shell/AchievementButton.h"
#include "game/shell/AchievementNotice.h"
#include "game/shell/DesktopKeys.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/SoundCues.h"
#include "game/shell/WindowKeeper.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

void InstallDesktopShell() {
    // Before the first window is made, so the loading screen already speaks the language.
    ShellSettings::Instance().Init();
    engine::GameObject& shell = engine::Scene::CreateGameObject("Shell");
    engine::Scene::DontDestroyOnLoad(&shell);
    shell.AddComponent<WindowKeeper>();
    shell.AddComponent<DesktopKeys>();
    shell.AddComponent<SoundCues>();
    shell.AddComponent<AchievementNotice>();
}

namespace {

void ConnectSettingsGear() {
    MainWindow* main = MainWindow::Instance();
    if (!main) return;
    auto* gear = Util::GetChildControl<engine::Button>(main->gameObject(), "Root/btnSettings");
    // One gear at a time: a new main window's gear replaces the last one's listener.
    static engine::ButtonConnection gearClick;
    if (gear)
        gearClick = gear->AddListener([] { WindowMgr::Instance().OpenWindow<SettingsWindow>(); });
}

}  // namespace

void StartShellViews() {
    SoundCues::StartMusic();
    ConnectSettingsGear();
    if (MainWindow* main = MainWindow::Instance();
        main && !main->gameObject().GetComponent<AchievementButton>())
        main->gameObject().AddComponent<AchievementButton>();
}

}  // namespace game
