/*
 * Runs the settings window: each button changes one setting in its manager, and Refresh then
 * redraws every row from the stored values, so the window keeps no copy of its own. Import and
 * reset replace progress and therefore take a longer path: Ask shows the question and stores the
 * action, OnConfirmYes runs it, and RestartAfter hands the actual change to the host together with
 * a restart. InitMsg gathers all button connections in one list, which ClearMsg empties.
 */
#include "game/screens/SettingsWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "engine/host/Host.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/base/Send.h"
#include "game/screens/ScreenTexts.h"
#include "game/screens/StatsWindow.h"
#include "game/services/SettingsMgr.h"
#include "game/shell/ProgressReset.h"
#include "game/shell/RestartNotice.h"
#include "game/shell/SaveTransfer.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/ShownPath.h"
#include "game/shell/TextTable.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {
namespace {

// Gives null for a missing button, which SetLabel accepts, so callers can chain the two without a
// check.
engine::Text* LabelOf(const engine::Ref<engine::Button>& button) {
    return button ? Util::GetChildControl<engine::Text>(button->gameObject(), "Text") : nullptr;
}

// A switch says its state in words and in colour: green when on, grey when off.
void ShowSwitch(const engine::Ref<engine::Button>& button, bool on) {
    if (!button) return;
    SetLabel(LabelOf(button), on ? "开" : "关");
    engine::GameObject& object = button->gameObject();
    if (auto* image = object.GetComponent<engine::UiImage>())
        image->SetColor(on ? engine::Color{0x23, 0x80, 0x3D, 0xFF}
                           : engine::Color{0xB5, 0xAD, 0xA2, 0xFF});
    if (auto* shadow = object.GetComponent<engine::Shadow>())
        shadow->SetEffectColor(on ? engine::Color{0x27, 0x89, 0x3F, 0xFF}
                                  : engine::Color{0x85, 0x7D, 0x72, 0xFF});
    // The text colour changes with the face: white on the green, dark on the grey.
    if (engine::Text* label = LabelOf(button))
        label->SetColor(on ? engine::Color{0xFF, 0xFF, 0xFF, 0xFF}
                           : engine::Color{0x3A, 0x33, 0x2B, 0xFF});
}

// A file that could not be written, read or used.
void RefusalToast(std::string_view chinese) {
    MsgTipWindow::ShowTip(Tr(chinese), {}, ToastTone::Refusal);
}

// The game starts again on the save `change` leaves; the headless tests run the change
// themselves once the loop stopped.
void RestartAfter(std::function<void()> change) {
    // Without a current host the change is not run here and nothing restarts.
    if (engine::Host* host = engine::Host::Current()) host->RequestRestart(std::move(change));
}

std::string ClipboardText() {
    if (!SDL_HasClipboardText()) return {};
    char* raw = SDL_GetClipboardText();
    // SDL hands over a buffer the caller must release with SDL_free, so the text is copied first.
    // An empty clipboard gives an empty string.
    std::string text = raw ? raw : "";
    SDL_free(raw);
    return text;
}

// The notation button shows a number in the notation it stands for.
const char* NotationExample(Notation notation) {
    switch (notation) {
        case Notation::Scientific:
            return "1.23e15";
        case Notation::Engineering:
            return "123e15";
        // Suffix leaves the switch for the return below it, which also gives a result for a value
        // outside the enum.
        case Notation::Suffix:
            break;
    }
    return "1.23K";
}

// Suffix -> Scientific -> Engineering -> Suffix.
Notation NextNotation(Notation notation) {
    switch (notation) {
        case Notation::Suffix:
            return Notation::Scientific;
        case Notation::Scientific:
            return Notation::Engineering;
        case Notation::Engineering:
            break;
    }
    return Notation::Suffix;
}

// 100% -> 115% -> 130% -> 100%.
int NextTextSize(int percent) {
    const auto& sizes = ShellSettings::TEXT_SIZES;
    // Stops one short of the last entry because it reads the one after. The last size, and a
    // stored percentage that is not in the table, both fall through to the first: 130 gives 100,
    // and so would 120.
    for (std::size_t i = 0; i + 1 < std::size(sizes); ++i) {
        if (sizes[i] == percent) return sizes[i + 1];
    }
    return sizes[0];
}

}  // namespace

void SettingsWindow::InitCtrl() {
    const engine::GameObject& root = gameObject();
    auto button = [&](std::string_view path) {
        return engine::Ref<engine::Button>(Util::GetChildControl<engine::Button>(root, path));
    };
    btnClose = button("Root/BG/btnClose");
    btnMusic = button("Root/BG/Rows/Music/btnToggle");
    btnSound = button("Root/BG/Rows/Sound/btnToggle");
    btnVolDown = button("Root/BG/Rows/Volume/btnDown");
    btnVolUp = button("Root/BG/Rows/Volume/btnUp");
    btnLanguage = button("Root/BG/Rows/Language/btnToggle");
    btnNotation = button("Root/BG/Rows/Notation/btnToggle");
    btnMotion = button("Root/BG/Rows/Motion/btnToggle");
    btnTextSize = button("Root/BG/Rows/TextSize/btnToggle");
    btnExport = button("Root/BG/Rows/Save/btnExport");
    btnImport = button("Root/BG/Rows/Save/btnImport");
    btnReset = button("Root/BG/Rows/Reset/btnReset");
    btnRecords = button("Root/BG/Rows/Reset/btnRecords");
    btnConfirmYes = button("Root/BG/Confirm/btnYes");
    btnConfirmNo = button("Root/BG/Confirm/btnNo");
    confirm = root.Find("Root/BG/Confirm");
    txtConfirmTitle = Util::GetChildControl<engine::Text>(root, "Root/BG/Confirm/txtTitle");
    txtConfirm = Util::GetChildControl<engine::Text>(root, "Root/BG/Confirm/txtConfirm");
    txtVolume = Util::GetChildControl<engine::Text>(root, "Root/BG/Rows/Volume/txtVolume");
    txtVersion = Util::GetChildControl<engine::Text>(root, "Root/BG/Rows/txtVersion");
}

void SettingsWindow::OnPreOpen() {
    // A question left open when the window last closed is hidden and its action dropped, so a
    // later opening cannot confirm it. The rows are then redrawn, as settings may have changed
    // while the window was not listening.
    if (confirm) confirm->SetActive(false);
    confirmed_ = nullptr;
    Refresh();
}

void SettingsWindow::Connect(const engine::Ref<engine::Button>& button,
                             std::function<void()> call) {
    // A button missing from the template is skipped, leaving the others working. The connection
    // must be stored, as this list is what ClearMsg uses to let go of the listeners.
    if (button) connections_.push_back(button->AddListener(std::move(call)));
}

void SettingsWindow::InitMsg() {
    Connect(btnClose, [this] { CloseWindow(); });
    Connect(btnMusic, [this] { OnMusicClick(); });
    Connect(btnSound, [this] { OnSoundClick(); });
    // The two volume buttons share one handler and differ only in the sign of the step.
    Connect(btnVolDown, [this] { OnVolumeClick(-kVolumeStep); });
    Connect(btnVolUp, [this] { OnVolumeClick(kVolumeStep); });
    Connect(btnLanguage, [this] { OnLanguageClick(); });
    Connect(btnNotation, [this] { OnNotationClick(); });
    Connect(btnMotion, [this] { OnMotionClick(); });
    Connect(btnTextSize, [this] { OnTextSizeClick(); });
    Connect(btnExport, [this] { OnExportClick(); });
    Connect(btnImport, [this] { OnImportClick(); });
    Connect(btnReset, [this] { OnResetClick(); });
    // The statistics open on the normal layer, under this modal window: it steps aside.
    Connect(btnRecords, [this] {
        CloseWindow();
        WindowMgr::Instance().OpenWindow<StatsWindow>();
    });
    Connect(btnConfirmYes, [this] { OnConfirmYes(); });
    Connect(btnConfirmNo, [this] { OnConfirmNo(); });
    // A language change redraws the rows, since their words were translated when they were last
    // written.
    subs_.Add(SendType::LangChange, this, &SettingsWindow::OnLangChange);
}

void SettingsWindow::ClearMsg() {
    connections_.clear();
    subs_.Clear();
}

void SettingsWindow::OnLangChange(const Payload&) {
    Refresh();
}

void SettingsWindow::Refresh() {
    const ShellSettings& settings = ShellSettings::Instance();
    ShowSwitch(btnMusic, SettingsMgr::Instance().OpenMusic());
    ShowSwitch(btnSound, settings.OpenSound());
    // Rounded rather than cut, because the float product can land just under a whole number:
    // 69.99999 still reads 70%.
    SetLabel(txtVolume.get(),
             fmt::format("{}%", static_cast<int>(std::lround(settings.Volume() * 100.0f))));
    // Each language is named in itself, so a player who cannot read the other finds theirs.
    SetLabel(LabelOf(btnLanguage), settings.language() == Language::English ? "English" : "中文");
    SetLabel(LabelOf(btnNotation), NotationExample(settings.notation()));
    ShowSwitch(btnMotion, settings.ReducedMotion());
    SetLabel(LabelOf(btnTextSize), fmt::format("{}%", settings.TextSizePercent()));
    SetLabel(txtVersion.get(), std::string(Tr("版本")) + " " + BARNSTACK_VERSION);
    // The small margins treat a volume a hair away from 0 or 1 as the end of the range. At 1.0 the
    // up button goes dead and the down button stays live; at 0.0 it is the other way round.
    if (btnVolDown) btnVolDown->SetInteractable(settings.Volume() > 0.001f);
    if (btnVolUp) btnVolUp->SetInteractable(settings.Volume() < 0.999f);
}

void SettingsWindow::OnMusicClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenMusic(!settings.OpenMusic());
    // The music switch is stored in SettingsMgr while the volume and sound switch live in
    // ShellSettings, so the latter has to be told to apply the change.
    ShellSettings::Instance().ApplySound();
    Refresh();
}

void SettingsWindow::OnSoundClick() {
    ShellSettings& settings = ShellSettings::Instance();
    settings.SetOpenSound(!settings.OpenSound());
    Refresh();
}

// Adding 0.1 to 0.7 in floats may give 0.8000001; rounding to tenths stores 0.8, so the error does
// not pile up over many presses.
void SettingsWindow::OnVolumeClick(float step) {
    ShellSettings& settings = ShellSettings::Instance();
    // In whole steps, so ten presses always reach the end.
    settings.SetVolume(std::round((settings.Volume() + step) * 10.0f) / 10.0f);
    Refresh();
}

void SettingsWindow::OnLanguageClick() {
    ShellSettings& settings = ShellSettings::Instance();
    settings.SetLanguage(settings.language() == Language::English ? Language::Chinese
                                                                  : Language::English);
    Refresh();
}

void SettingsWindow::OnNotationClick() {
    ShellSettings& settings = ShellSettings::Instance();
    settings.SetNotation(NextNotation(settings.notation()));
    Refresh();
}

void SettingsWindow::OnTextSizeClick() {
    ShellSettings& settings = ShellSettings::Instance();
    settings.SetTextSizePercent(NextTextSize(settings.TextSizePercent()));
    Refresh();
}

void SettingsWindow::OnMotionClick() {
    ShellSettings& settings = ShellSettings::Instance();
    settings.SetReducedMotion(!settings.ReducedMotion());
    Refresh();
}

void SettingsWindow::OnExportClick() {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // The export reads the values in memory; a failed write is the store's to log and retry.
    (void)store.Save();
    const TransferResult result = ExportSave(store, DefaultTransferFile(store));
    if (result.ok) {
        // Also on the clipboard: the text is made to survive a paste.
        std::string text;
        // Read back from the file just written, so the clipboard and the file carry the same text.
        ReadTransferFile(result.file, text);
        SDL_SetClipboardText(text.c_str());
        MsgTipWindow::ShowTip(std::string(Tr(result.message)) + "\n" + ShownPath(result.file), {},
                              ToastTone::Success);
    } else {
        RefusalToast(result.message);
    }
}

void SettingsWindow::OnImportClick() {
    // A save on the clipboard wins; else the file the export writes.
    std::string text = ClipboardText();
    // Any other text on the clipboard, or none, fails this check and is replaced by the content of
    // the transfer file.
    if (!CheckSaveText(text).ok) {
        const TransferResult read =
            ReadTransferFile(DefaultTransferFile(engine::KeyValueStore::Current()), text);
        if (!read.ok) {
            RefusalToast(read.message);
            return;
        }
    }
    // Checked again because the text may have come from the file since the first check. A bad save
    // is refused here, before the player is asked anything and before any progress is touched.
    const TransferResult checked = CheckSaveText(text);
    if (!checked.ok) {
        RefusalToast(checked.message);
        return;
    }
    // The text is captured by value in both lambdas: they run after this method has returned, the
    // inner one only when the restart applies the change.
    Ask("导入存档？", "导入的存档将替换当前的全部进度。当前存档会先另存为一份副本。", "导入",
        [text] {
            RestartAfter([text] {
                // Fetched when the change runs rather than when the question was asked, so the
                // import works on the store that is current then.
                engine::KeyValueStore& store = engine::KeyValueStore::Current();
                const TransferResult imported = ImportSave(store, text);
                // Said on the new save once the game runs again.
                LeaveRestartNotice(store, imported.message, imported.file,
                                   imported.ok ? ToastTone::Success : ToastTone::Refusal);
            });
        });
}

void SettingsWindow::OnResetClick() {
    // Nothing is cleared on the click itself: the player must confirm, and the host then runs the
    // clearing as part of the restart.
    Ask("重置进度？",
        "将清除全部进度：现金、钻石、楼层与动物、CEO、加成、任务、商店购买和离线收益。设置会保留。"
        "此操作无法撤销。",
        "重置", [] {
            RestartAfter([] { ClearProgressKeepingSettings(engine::KeyValueStore::Current()); });
        });
}

void SettingsWindow::Ask(std::string_view title, std::string_view question, std::string_view yes,
                         std::function<void()> onYes) {
    // Without the confirm panel the request is dropped, so the action never runs unasked.
    if (!confirm) return;
    SetLabel(txtConfirmTitle.get(), std::string(Tr(title)));
    SetLabel(txtConfirm.get(), std::string(Tr(question)));
    SetLabel(LabelOf(btnConfirmYes), std::string(Tr(yes)));
    // Replaces any action still waiting, so the yes button always belongs to the question on
    // screen.
    confirmed_ = std::move(onYes);
    confirm->SetActive(true);
}

void SettingsWindow::OnConfirmYes() {
    if (confirm) confirm->SetActive(false);
    // The action is moved out before it is called, so a second press finds nothing to run, and an
    // action that asks a new question does not have its successor wiped afterwards.
    if (auto onYes = std::exchange(confirmed_, nullptr)) onYes();
}

void SettingsWindow::OnConfirmNo() {
    if (confirm) confirm->SetActive(false);
    // Dropping the action also frees what it captured, such as the text of an import.
    confirmed_ = nullptr;
}

}  // namespace game
