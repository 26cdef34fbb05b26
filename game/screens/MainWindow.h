#pragma once
// The main screen: the current factory's floors as a scrollable list ending in the unlock
// button, the bottom button bar, the left-hand panel, the boost timer panel, the earn number
// layer and the tutorial finger. It stays open for the whole game.
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class BottomPanelProxy;
class BuyStepProxy;
class GoalLineProxy;
class FlyRewardProxy;
class FloorView;
class TimePanelProxy;
class TopPanelProxy;

class MainWindow final : public BaseWindowWrapper<MainWindow> {
public:
    MainWindow();
    MainWindow(const MainWindow& other);
    ~MainWindow() override;

    FloorView* CreateFloorView();
    void FreshUnlock();
    void FreshView(FloorView* floorView, bool isUnlock);
    void FreshMerge();
    void ShowBtn();
    void FreshFingerPos(const Payload& o);
    void HideFinger();
    // The finger's line of text for the tutorial's step, in the player's language.
    void ShowGuideHint();
    void OnUnlockClick();

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    bool isShowBtn = false;
    std::unique_ptr<BottomPanelProxy> bottomPanelProxy;
    std::vector<std::unique_ptr<FloorView>> floorList;
    engine::Ref<engine::GameObject> floorTemplate;
    engine::Ref<engine::UiImage> imgUnlock;
    engine::Ref<engine::Button> btnUnlock;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::GameObject> leftPanel;
    engine::Ref<engine::GameObject> timeProgress;
    std::unique_ptr<TimePanelProxy> timePanelProxy;
    std::unique_ptr<BuyStepProxy> buyStepProxy;
    std::unique_ptr<GoalLineProxy> goalLineProxy;
    std::unique_ptr<TopPanelProxy> topPanelProxy;
    std::unique_ptr<FlyRewardProxy> flyRewardProxy;
    engine::Ref<engine::GameObject> Finger;
    engine::Ref<engine::GameObject> coinCount;
    engine::Ref<engine::RectTransform> viewPort;
    // The barn's ground under the rooms, kept below the merge room as rows are added.
    engine::Ref<engine::GameObject> barnGround;
    engine::Ref<engine::Text> txtFactoryName;
    // The finger's line of text: it lives in the window of the control the finger points at
    // and follows that control.
    engine::Ref<engine::GameObject> guideHint_;
    engine::Ref<engine::GameObject> hintTarget_;  // the control the finger points at
    engine::Ref<engine::GameObject> hintList_;    // its outermost scroll view, if any
    bool hintWanted_ = false;                     // the finger shows and its step has words

protected:
    void Update() override;
    bool SaysWhenDue() const override { return true; }

private:
    void FollowHintTarget();
    void OnFloorUnlock(const Payload& o);
    void ShowMergeCost();
    void ShowFactoryName();
    void OnLangChange(const Payload& o);

    engine::ButtonConnection unlockListener_;
    Subscriptions subs_;
};

}  // namespace game
