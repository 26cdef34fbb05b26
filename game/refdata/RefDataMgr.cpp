/*
 * Makes one loading routine per record type of RefTables, then runs them in that order on the
 * caller's runner.
 */
#include "game/refdata/RefDataMgr.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/refdata/RefTables.h"

namespace game {

engine::Routine RefDataMgr::Init(engine::RoutineRunner& host) {
    engine::Log::Info("RefDataMgr Init Start!!!");
    std::vector<engine::Routine> tables;
    RefTables::ForEach(
        [&tables]<typename R>() { tables.push_back(Co_LoadGeneric<int, R>(R::cacheMap)); });
    for (engine::Routine& table : tables) {
        // Each load waits on the `pendings` count that all tables share, so one finishes before
        // the next starts.
        co_await engine::WaitRoutine{host.Start(std::move(table), "Co_LoadGeneric")};
        co_await engine::WaitFrame{};
    }
    engine::Log::Info("RefDataMgr Init End!!!");
}

}  // namespace game
