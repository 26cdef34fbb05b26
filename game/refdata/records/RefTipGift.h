#pragma once
// A timed gift offer. Table "tipgift", key column "Index".
#include <string>
#include <string_view>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/TipGiftType.h"

namespace game {

class RefTipGift : public RefRecord<RefTipGift> {
public:
    static constexpr std::string_view kTypeName = "RefTipGift";

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& row, int lineNumber) override;

    int Index = 0;
    game::TipGiftType TipGiftType{};
    std::string Desc;
};

}  // namespace game
