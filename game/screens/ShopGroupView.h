#pragma once
// One group of the shop window: its title and one row per item of its kind, copied from the
// hidden row template "plane/item". Rows are reused between openings; rows beyond the items
// are hidden.
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/screens/GroupItemView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ShopGroupView {
public:
    explicit ShopGroupView(engine::GameObject& group);
    virtual ~ShopGroupView() = default;
    ShopGroupView(const ShopGroupView&) = delete;
    ShopGroupView& operator=(const ShopGroupView&) = delete;

    virtual void RefreshList() = 0;

    const std::vector<std::unique_ptr<GroupItemView>>& views() const { return views_; }

protected:
    // Shows one row of type View per item, then hides the rest.
    template <typename View>
    void ShowItems(const std::vector<ShopItemInfo*>& items);

private:
    // A new row copied from the template, or nullptr without one.
    engine::GameObject* NewRow();

    engine::Ref<engine::Text> txtTitle_;
    engine::Ref<engine::GameObject> itemTemplate_;
    std::vector<std::unique_ptr<GroupItemView>> views_;
};

template <typename View>
void ShopGroupView::ShowItems(const std::vector<ShopItemInfo*>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == views_.size()) {
            engine::GameObject* row = NewRow();
            if (!row) return;
            views_.push_back(std::make_unique<View>(*row));
        }
        views_[i]->SetData(*items[i]);
    }
    for (std::size_t i = items.size(); i < views_.size(); ++i) views_[i]->Clear();
}

}  // namespace game
