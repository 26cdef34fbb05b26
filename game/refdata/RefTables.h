#pragma once
// The design tables, in the order they are loaded. The loader, the tests' reset and the
// benchmarks all walk this one list.
#include "game/refdata/records/RefAchievement.h"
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

template <typename... Records>
struct RecordTypes {
    // Calls `visit.template operator()<R>()` for each record type R, in order.
    template <typename Visit>
    static void ForEach(Visit&& visit) {
        (visit.template operator()<Records>(), ...);
    }
};

using RefTables =
    RecordTypes<RefFloor, RefProduct, RefUnits, RefCEO, RefCEOSkill, RefBoost, RefShop, RefMission,
                RefSpin, RefTipGift, RefTipGuide, RefWorld, RefMap, RefAnimal, RefAchievement>;

}  // namespace game
