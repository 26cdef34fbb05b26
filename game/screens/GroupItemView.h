#pragma once
// One row of the shop: title, icon, multiplier and price texts, and the buy button with its
// diamond spray. TimeWarpView and BoostView fill the texts their own way.
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class ParticleBurst;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class ShopItemInfo;

class GroupItemView {
public:
    // Finds the row's controls below `row` and binds the buy button.
    explicit GroupItemView(engine::GameObject& row);
    virtual ~GroupItemView();
    GroupItemView(const GroupItemView&) = delete;
    GroupItemView& operator=(const GroupItemView&) = delete;

    // Shows the row for this item; the item stays with the shop.
    virtual void SetData(ShopItemInfo& info);
    // Hides the row.
    virtual void Clear();
    virtual void Refresh() {}
    // The buy button.
    virtual void OnClick();

    engine::GameObject& gameObject() const { return *row_; }
    ShopItemInfo* itemInfo() const { return itemInfo_; }

protected:
    engine::Ref<engine::GameObject> row_;
    ShopItemInfo* itemInfo_ = nullptr;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::Text> txtMul;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::ParticleBurst> fxDiamond;

private:
    engine::ButtonConnection buyListener_;
};

}  // namespace game
