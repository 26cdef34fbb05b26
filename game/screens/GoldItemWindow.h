#pragma once
// The treasure chest: sold for a sum of cash, followed by an interstitial request.
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class TipGiftInfo;

class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
public:
    GoldItemWindow() = default;
    // A copy is a fresh window: it finds its own controls.
    GoldItemWindow(const GoldItemWindow& other) : BaseWindowWrapper<GoldItemWindow>(other) {}

    // Draws the chest's price and opens the window; no tip opens nothing.
    void OpenWindow(TipGiftInfo* tip, int factoryID);

    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void OnPreClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();

    engine::Ref<engine::Button> btnSell;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::UiImage> imgIcon;
    TipGiftInfo* tipGiftInfo = nullptr;
    int factoryID = 0;
    double reward = 0.0;

private:
    void OnSellClick();

    engine::ButtonConnection sellListener_;
};

}  // namespace game
