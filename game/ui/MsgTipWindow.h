#pragma once
// The game-wide toast: a text shown for closeTime (1.5 s), then its "Close" animation for
// 0.5 s, then closed. Showing it again while it is open only replaces the text. The box fits
// the text: as wide as its longest line up to kMaxWidth, where it wraps, and as tall as its
// lines.
//
//   MsgTipWindow::ShowTip("请等待", {}, ToastTone::Refusal);
#include <span>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/ToastTone.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace game {

class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
public:
    static constexpr float kCloseAnimSeconds = 0.5f;
    static constexpr float kMaxWidth = 960.0f;  // the box, of the 1080 wide screen
    static constexpr float kMinWidth = 360.0f;
    static constexpr float kMinHeight = 150.0f;
    static constexpr engine::Vec2 kPadding{40.0f,
                                           36.0f};  // between the text and the box, each side

    // Sets the text (titleStr formatted with objs) and opens the toast, with the sound of its
    // tone. A toast tells; only the refusals ("请等待", "钻石不多", a failed file) say so.
    static void ShowTip(std::string_view titleStr, std::span<const engine::FormatArg> objs = {},
                        ToastTone tone = ToastTone::Notice);
    // The tone of the toast shown last.
    ToastTone tone() const { return tone_; }
    // How many toasts were shown, a text replaced while open included.
    int shownCount() const { return shownCount_; }

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    engine::Ref<engine::Text> txtTitle;    // "Root/imgBG/txtTitle"
    engine::Ref<engine::Animator> m_anim;  // "Root/imgBG"
    engine::Ref<engine::Button> btnClose;  // "Root/btnClose"
    float curTime = 0.0f;
    float closeTime = 1.5f;
    engine::RoutineHandle coDelay;

protected:
    void Update() override;

private:
    // Sizes the box (and its tap area) to the text.
    void FitToText();
    void OnCloseClick();
    engine::Routine CloseDelay();
    bool Closing() const;

    engine::ButtonConnection closeListener_;
    ToastTone tone_ = ToastTone::Notice;
    int shownCount_ = 0;
};

}  // namespace game
