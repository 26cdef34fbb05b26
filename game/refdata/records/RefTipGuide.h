#pragma once
// A timed tip: what it points to, its icon, text and delay. Table "tipguide", key column "Index".
#include <string>
#include <string_view>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/TipGuideType.h"
#include "game/refdata/enums/TipGuildShowType.h"

namespace game {

class RefTipGuide : public RefRecord<RefTipGuide> {
public:
    static constexpr std::string_view kTypeName = "RefTipGuide";

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& row, int lineNumber) override;

    int Index = 0;
    game::TipGuideType TipGuideType{};
    std::string IconStr;
    std::string Desc;
    game::TipGuildShowType TipGuildShowType{};
    float Time = 0.0f;  // seconds
};

}  // namespace game
