#pragma once
// A boost item: its multiplier kind, multiple and duration. Table "boost", key column "Index".
#include <string>
#include <string_view>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/BoostType.h"

namespace game {

class RefBoost : public RefRecord<RefBoost> {
public:
    static constexpr std::string_view kTypeName = "RefBoost";

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& row, int lineNumber) override;

    int Index = 0;
    game::BoostType BoostType{};
    float Multiple = 0.0f;
    int Time = 0;  // seconds
    std::string IconStr;
};

}  // namespace game
