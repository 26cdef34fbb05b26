/*
 * Fills the group with BoostView rows from the shop manager's Boost-type list.
 */
#include "game/screens/BoostGroup.h"

#include "game/features/ShopMgr.h"
#include "game/screens/BoostView.h"

namespace game {

void BoostGroup::RefreshList() {
    ShowItems<BoostView>(ShopMgr::Instance().GetTypeList(ItemType::Boost));
}

}  // namespace game
