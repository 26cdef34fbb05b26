#pragma once
// Loads the fourteen design tables at start-up, strictly one after another.
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "game/refdata/BaseRefDataMgr.h"

namespace game {

class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
public:
    // Nothing to prepare in this version; the launch routine calls it first.
    void InitBasic() {}

    // The loading routine: starts each table's routine on `host` and waits for it to finish
    // before the next; a table costs at least one frame, so the loading window is drawn
    // meanwhile. Logs "RefDataMgr Init Start!!!" and "RefDataMgr Init End!!!" around them.
    // NOTE: start the returned routine on `host` itself (a routine waits on routines of its
    // own runner), and keep `host` alive until it has finished.
    engine::Routine Init(engine::RoutineRunner& host);
};

}  // namespace game
