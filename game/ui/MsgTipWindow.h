#pragma once
// The game-wide toast: a line of text shown for closeTime (1.5 s), then its "Close" animation
// for 0.5 s, then closed. Showing it again while it is open only replaces the text.
//
//   MsgTipWindow::ShowTip("请等待");
#include <span>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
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

    // Sets the text (titleStr formatted with objs) and opens the toast.
    static void ShowTip(std::string_view titleStr, std::span<const engine::FormatArg> objs = {});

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
    void OnCloseClick();
    engine::Routine CloseDelay();
    bool Closing() const;

    engine::ButtonConnection closeListener_;
};

}  // namespace game
