/*
 * Writes the state of the current factory as comma-separated rows, where a sample is simply a
 * purchase row with an empty name and zero cost. Row reads the managers when it is called, so a
 * purchase row shows the state after the purchase if the caller reports it afterwards.
 */
#include "game/sim/PacingCsv.h"

#include <fmt/format.h>

#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/modifiers/BoostMgr.h"

namespace game::sim {

PacingCsv::PacingCsv(std::ostream& out, std::string strategy)
    : out_(out), strategy_(std::move(strategy)) {
    // The column order must match the format string in Row.
    out_ << "time_s,strategy,cash,income_per_s,floors_open,levels,prestige,diamonds,purchase,"
            "cost\n";
}

void PacingCsv::Sample(double seconds) {
    Row(seconds, "", 0.0);
}

void PacingCsv::Bought(double seconds, std::string_view what, double cost) {
    Row(seconds, what, cost);
}

void PacingCsv::Row(double seconds, std::string_view what, double cost) {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const FactoryInfo* factory = factories.GetFacotryInfoFromID(factories.CurFactoryID());
    int open = 0;
    int prestige = 0;
    std::string levels;
    if (factory) {
        for (const auto& [floorId, floor] : factory->FloorDic()) {
            if (floor->Level() > 0) ++open;
            prestige += floor->PrestigeLv();
            if (!levels.empty()) levels += ' ';
            // Levels are joined by spaces, so they stay in one column.
            levels += std::to_string(floor->Level());
        }
    }
    const double income =
        (factory ? factory->FloorsPerSecondIncome : 0.0) * BoostMgr::Instance().GetTotalMul();
    // Texts are written without quotes, so a comma in a purchase name would shift the columns.
    out_ << fmt::format("{:.0f},{},{:.6g},{:.6g},{},{},{},{:.0f},{},{:.6g}\n", seconds, strategy_,
                        CurrencyMgr::Instance().Gold(), income, open, levels, prestige,
                        CurrencyMgr::Instance().Diamond(), what, cost);
}

}  // namespace game::sim
