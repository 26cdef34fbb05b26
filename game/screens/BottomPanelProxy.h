#pragma once
// The bottom button bar of the main window: shop, spin, missions, CEO and merge, with the
// mission counter badge and the badges telling that a merge can be made or a free animal waits,
// and that a CEO can be hired (the first hire is free).
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/SendType.h"
#include "game/base/Subscriptions.h"

namespace engine {
class GameObject;
class Transform;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class BottomPanelProxy {
public:
    explicit BottomPanelProxy(engine::GameObject* itemGO);
    BottomPanelProxy(const BottomPanelProxy&) = delete;
    BottomPanelProxy& operator=(const BottomPanelProxy&) = delete;

    void OnOpen();
    void OnClose();
    // Shop, spin, mission and CEO buttons; the merge button always stays.
    void ShowBtn(bool isShow);
    void FreshMerge();
    void FreshCEO();
    void OnUnlockClick();

    engine::Ref<engine::GameObject> ItemGO;
    engine::Ref<engine::Transform> Trans;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnSpin;
    engine::Ref<engine::Button> btnMission;
    engine::Ref<engine::Button> btnMerge;
    engine::Ref<engine::Text> txtMissionTip;
    engine::Ref<engine::GameObject> missionTipTR;
    engine::Ref<engine::Button> btnCEO;
    engine::Ref<engine::UiImage> imgMergeTip;
    engine::Ref<engine::UiImage> imgMergeADTip;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::GameObject> ceoTip;

private:
    void FreshMissionTip();
    void OnMissionTip(const Payload& o);
    void OnGoldChange(const Payload& o);
    void OnFreeUnlock(const Payload& o);
    void OnCEOChange(const Payload& o);
    void OnMergeClick();
    // The tutorial's merge step is done by either merge button.
    void GuideMergeClicked();

    std::vector<engine::ButtonConnection> listeners_;
    bool open_ = false;
    Subscriptions subs_;
};

}  // namespace game
