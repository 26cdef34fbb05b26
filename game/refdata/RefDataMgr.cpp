#include "game/refdata/RefDataMgr.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/refdata/records/RefAnimal.h"
#include "game/refdata/records/RefBoost.h"
#include "game/refdata/records/RefCEO.h"
#include "game/refdata/records/RefCEOSkill.h"
#include "game/refdata/records/RefFloor.h"
#include "game/refdata/records/RefMap.h"
#include "game/refdata/records/RefMission.h"
#include "game/refdata/records/RefProduct.h"
#include "game/refdata/records/RefShop.h"
#include "game/refdata/records/RefSpin.h"
#include "game/refdata/records/RefTipGift.h"
#include "game/refdata/records/RefTipGuide.h"
#include "game/refdata/records/RefUnits.h"
#include "game/refdata/records/RefWorld.h"

namespace game {

engine::Routine RefDataMgr::Init(engine::RoutineRunner& host) {
    engine::Log::Info("RefDataMgr Init Start!!!");
    std::vector<engine::Routine> tables;
    tables.push_back(Co_LoadGeneric<int, RefFloor>(RefFloor::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefProduct>(RefProduct::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefUnits>(RefUnits::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefCEO>(RefCEO::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefCEOSkill>(RefCEOSkill::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefBoost>(RefBoost::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefShop>(RefShop::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefMission>(RefMission::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefSpin>(RefSpin::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefTipGift>(RefTipGift::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefTipGuide>(RefTipGuide::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefWorld>(RefWorld::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefMap>(RefMap::cacheMap));
    tables.push_back(Co_LoadGeneric<int, RefAnimal>(RefAnimal::cacheMap));
    for (engine::Routine& table : tables) {
        co_await engine::WaitRoutine{host.Start(std::move(table), "Co_LoadGeneric")};
        co_await engine::WaitFrame{};
    }
    engine::Log::Info("RefDataMgr Init End!!!");
}

}  // namespace game
