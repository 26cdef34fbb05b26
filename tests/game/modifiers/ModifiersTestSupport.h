#pragma once
// Shared by the tests of boosts, offline earnings, CEOs, missions and adverts: design tables
// from text or the shipped assets, frames that move the game time and the wall clock
// together, and a recorder of bus messages.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "game/base/Payload.h"
#include "game/base/SendType.h"
#include "game/refdata/D2TableMgr.h"
#include "tests/support/MessageLog.h"

namespace modifiers_test {

// The wall clock the tests start at (2023-11-14 22:13:20 UTC).
inline constexpr double kStartClock = 1'700'000'000.0;

// Replaces the record type's table with `text`: line 1 descriptions, line 2 column names, rows.
template <typename T>
void LoadTable(std::string_view text) {
    T::cacheMap.clear();
    const std::string name = game::D2TableMgr::ShortName(T::kTypeName);
    game::D2TableMgr::LoadByTable<int, T>(T::cacheMap,
                                          game::D2TableMgr::LoadTableByText(name, text, 2, 3));
}

template <typename T>
void LoadShippedTable() {
    const std::string name = game::D2TableMgr::ShortName(T::kTypeName);
    std::optional<std::string> text = engine::AssetRoot::ReadText("refdata/" + name);
    if (!text) throw std::runtime_error("shipped table missing: " + name);
    LoadTable<T>(*text);
}

// A fresh process state (testsupport::ResetGame: no tables, an empty store, ...) with the
// wall clock pinned at kStartClock.
void FreshStart();
// A new session on the same store: managers, scene and routines are forgotten; the tables stay
// as the next start-up would load them again.
void Restart();
// One frame lasting `seconds`: the wall clock, the game time, the scene and the routines
// move on (managers the launch component would tick are up to the test).
void Frame(float seconds);
// `count` frames of `seconds` each.
void Frames(int count, float seconds);

using testsupport::MessageLog;

}  // namespace modifiers_test
