#pragma once
// The player's settings: music, effects, volume, language, number notation, save export and
// import, starting over, and the version. An import and a reset ask first, saying what is
// replaced or lost; either ends the run and starts the game again on the new save. Every
// other choice is stored at once.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SettingsWindow final : public BaseWindowWrapper<SettingsWindow> {
public:
    static constexpr float kVolumeStep = 0.1f;

    SettingsWindow() = default;
    // A copy finds its own controls.
    SettingsWindow(const SettingsWindow& other) : BaseWindowWrapper<SettingsWindow>(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Every label from the current settings and language.
    void Refresh();

    void OnMusicClick();
    void OnSoundClick();
    void OnVolumeClick(float step);
    void OnLanguageClick();
    void OnNotationClick();
    void OnMotionClick();
    void OnTextSizeClick();
    void OnExportClick();
    void OnImportClick();
    void OnResetClick();
    void OnConfirmYes();
    void OnConfirmNo();

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnVolDown;
    engine::Ref<engine::Button> btnVolUp;
    engine::Ref<engine::Button> btnLanguage;
    engine::Ref<engine::Button> btnNotation;
    engine::Ref<engine::Button> btnMotion;
    engine::Ref<engine::Button> btnTextSize;
    engine::Ref<engine::Button> btnExport;
    engine::Ref<engine::Button> btnImport;
    engine::Ref<engine::Button> btnReset;
    engine::Ref<engine::Button> btnRecords;  // the statistics
    engine::Ref<engine::Button> btnConfirmYes;
    engine::Ref<engine::Button> btnConfirmNo;
    engine::Ref<engine::GameObject> confirm;  // a question over the settings: reset, import
    engine::Ref<engine::Text> txtConfirmTitle;
    engine::Ref<engine::Text> txtConfirm;
    engine::Ref<engine::Text> txtVolume;
    engine::Ref<engine::Text> txtVersion;

private:
    void Connect(const engine::Ref<engine::Button>& button, std::function<void()> call);
    void OnLangChange(const Payload& payload);
    // Shows the question (texts for Tr); `onYes` runs on its yes.
    void Ask(std::string_view title, std::string_view question, std::string_view yes,
             std::function<void()> onYes);

    std::vector<engine::ButtonConnection> connections_;
    Subscriptions subs_;
    std::function<void()> confirmed_;  // what the open question's yes does
};

}  // namespace game
