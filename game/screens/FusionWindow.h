#pragma once
// The merge window: every animal of the table as a panel in a horizontal list, two slots to
// pick animals into, the preview of the result and the cash and advert merge buttons. The
// merge rules and prices belong to the factory model; this is the screen and its selection.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Shadow;
class Text;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class FusionPanel;
class SelectPanel;

class FusionWindow : public BaseWindowWrapper<FusionWindow> {
public:
    static constexpr std::string_view FUSION_INDEX_KEY = "FusionIndex";

    FusionWindow();
    ~FusionWindow() override;
    FusionWindow(const FusionWindow& other);

    void InitCtrl() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    // After an animal was bought or given: the slots empty and the animal moves to the front.
    void FusionUnlock(const std::string& animalID);
    // Scrolls the list just enough to show the whole panel at `index`, unless an advert merge
    // asked to skip it once.
    void FreshPos(int index);
    void OnFusionClick(FusionPanel* item);
    void OnFusionReClick(FusionPanel* item);
    // The preview of the picked pair, or the occlusion while a slot is empty.
    void FreshIcon();
    // "Max" marks on the partners of the picked animal; `item` (may be null) is refreshed.
    void FusionCheck(FusionPanel* item);
    void FreshMerge();
    // The tutorial's finger: the first unpicked unlocked animal, else the merge button.
    void GuideCheck();
    void Merge(bool isAdUnlock);
    // preKey + "_" + lastKey.
    std::string GetAnimalKey() const { return preKey + "_" + lastKey; }

    // The panels' display order, as stored ("3,1,2,4,").
    const std::string& FusionIndex() const { return m_FusionIndex; }
    void SetFusionIndex(std::string value);

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnMerge;
    engine::Ref<engine::UiImage> imgMerge;
    engine::Ref<engine::UiImage> imgMergeCoin;
    engine::Ref<engine::Shadow> shadowMerge;
    engine::Ref<engine::Text> txtCost;
    // Shown for a pair merged before: why cash cannot merge it, and what it gives.
    engine::Ref<engine::Text> txtRepeat;
    engine::Ref<engine::UiImage> imgBG;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::Text> txtName;  // the preview's name
    engine::Ref<engine::Button> btnADMerge;
    engine::Ref<engine::Transform> select;
    engine::Ref<engine::RectTransform> viewPort;
    engine::Ref<engine::ScrollRect> scroll;
    std::vector<std::unique_ptr<SelectPanel>> selectList;
    std::vector<std::unique_ptr<FusionPanel>> fusionList;
    engine::Ref<engine::GameObject> itemTemplate;
    const std::string lightColor = "#BB5FFF";
    const std::string lightShadowColor = "#9300FF";
    const std::string greyColor = "#D1D1D1";
    const std::string greyShadowColor = "#989898";
    std::string preKey;
    std::string lastKey;
    engine::Ref<engine::UiImage> imgOcclusion;
    std::string m_FusionIndex;
    bool isShowAD = false;

private:
    // Every slot filled.
    bool SelectCheck() const;
    void OnCloseClick();
    void OnADMergeClick();
    void OnGoldChange(const Payload& payload);
    void OnFreshFusion(const Payload& payload);
    // The stored order fitted to the table, one entry per panel.
    std::vector<int> PanelOrder();
    void BindPanels(bool isOpen);
    void ResetSlots();
    void MergeKey(const std::string& key, bool isAdUnlock);

    engine::ButtonConnection closeListener_;
    engine::ButtonConnection mergeListener_;
    engine::ButtonConnection adMergeListener_;
    Subscriptions subs_;
};

}  // namespace game
