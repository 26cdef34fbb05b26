/*
 * Describes a gift offer record and ties each of its table columns to a member through a
 * compile-time list.
 */
#pragma once
// A timed gift offer. Table "tipgift", key column "Index".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/TipGiftType.h"

namespace game {

class RefTipGift : public RefRecord<RefTipGift> {
public:
    static constexpr std::string_view kTypeName = "RefTipGift";

    std::string_view GetFirstKeyName() const override { return "Index"; }

    int Index = 0;
    // Starts at the value 0, None, until a row is read.
    game::TipGiftType TipGiftType{};
    std::string Desc;

    // The "Index" entry repeats the name returned by GetFirstKeyName, so the two must change
    // together.
    static constexpr auto Fields() {
        return std::tuple{Column("Index", &RefTipGift::Index),
                          Column("TipGiftType", &RefTipGift::TipGiftType),
                          Column("Desc", &RefTipGift::Desc)};
    }
};

}  // namespace game
