/*
 * Describes a timed tip record, with defaults for a record not yet loaded and a compile-time list
 * that ties each table column to its member.
 */
#pragma once
// A timed tip: what it points to, its icon, text and delay. Table "tipguide", key column "Index".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/TipGuideType.h"
#include "game/refdata/enums/TipGuildShowType.h"

namespace game {

class RefTipGuide : public RefRecord<RefTipGuide> {
public:
    static constexpr std::string_view kTypeName = "RefTipGuide";

    std::string_view GetFirstKeyName() const override { return "Index"; }

    int Index = 0;
    // The default is the value 0, which is Upgrade, a real kind and not a "none" marker;
    // TipGuildShowType likewise starts at Sigle.
    game::TipGuideType TipGuideType{};
    std::string IconStr;
    std::string Desc;
    game::TipGuildShowType TipGuildShowType{};
    float Time = 0.0f;  // seconds

    // Column texts and member names agree here, but only the quoted text names the table column.
    static constexpr auto Fields() {
        return std::tuple{Column("Index", &RefTipGuide::Index),
                          Column("TipGuideType", &RefTipGuide::TipGuideType),
                          Column("IconStr", &RefTipGuide::IconStr),
                          Column("Desc", &RefTipGuide::Desc),
                          Column("TipGuildShowType", &RefTipGuide::TipGuildShowType),
                          Column("Time", &RefTipGuide::Time)};
    }
};

}  // namespace game
