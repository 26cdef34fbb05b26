#pragma once
// The main screen: the current factory's floors as a scrollable list ending in the unlock
// button, the bottom button bar, the left-hand panel, the boost timer panel, the earn number
// layer and the tutorial finger. It stays open for the whole game.
#include <memory>
#include <vector>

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
    engine::GameObject* floorTemplate = nullptr;
    engine::UiImage* imgUnlock = nullptr;
    engine::Button* btnUnlock = nullptr;
    engine::Text* txtCoin = nullptr;
    engine::GameObject* leftPanel = nullptr;
    engine::GameObject* timeProgress = nullptr;
    std::unique_ptr<TimePanelProxy> timePanelProxy;
    std::unique_ptr<TopPanelProxy> topPanelProxy;
    std::unique_ptr<FlyRewardProxy> flyRewardProxy;
    engine::GameObject* Finger = nullptr;
    engine::GameObject* coinCount = nullptr;
    engine::RectTransform* viewPort = nullptr;

protected:
    void Update() override;
    // The rows and panels let go of their controls while those still exist.
    void OnDestroy() override;

private:
    void OnFloorUnlock(const Payload& o);
    void ShowMergeCost();

    engine::ButtonConnection unlockListener_;
    Subscriptions subs_;
};

}  // namespace game
