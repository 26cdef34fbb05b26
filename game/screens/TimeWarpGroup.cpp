/*
 * Hands the shop's TimeWarp items to ShowItems, which presents them as TimeWarpView rows.
 */
#include "game/screens/TimeWarpGroup.h"

#include "game/features/ShopMgr.h"
#include "game/screens/TimeWarpView.h"

namespace game {

void TimeWarpGroup::RefreshList() {
    ShowItems<TimeWarpView>(ShopMgr::Instance().GetTypeList(ItemType::TimeWarp));
}

}  // namespace game
