/*
 * Supplies a shop group with its rows: the constructor finds the template and hides it, and NewRow
 * copies it under the same parent. Without a template NewRow gives null, and ShowItems stops
 * adding rows.
 */
#include "game/screens/ShopGroupView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/ui/Util.h"

namespace game {

ShopGroupView::ShopGroupView(engine::GameObject& group)
    : txtTitle_(Util::GetChildControl<engine::Text>(group, "title/Text")),
      itemTemplate_(group.Find("plane/item")) {
    // The template only lends its shape to the rows.
    Util::SetExpandActive(itemTemplate_, false);
}

engine::GameObject* ShopGroupView::NewRow() {
    if (!itemTemplate_) return nullptr;
    return engine::Instantiate(*itemTemplate_, itemTemplate_->parent());
}

}  // namespace game
