#pragma once
// One column of a record: the column's name, the member it fills and the reader that turns the
// cell into the member's value. A record lists its columns once, in reading order, and the
// generic LoadByLine reads them.
#include <string>
#include <string_view>
#include <type_traits>

#include "game/refdata/RefBase.h"

namespace game {

template <typename Record, typename Member>
struct RefField {
    using Reader = Member (*)(const RefBase& record, std::string_view column);

    std::string_view column;
    Member Record::*member;
    Reader read;
};

// The cell reader for a member of type M: int, float, bool, string or a table enumeration.
template <typename M>
M ReadCell(const RefBase& record, std::string_view column) {
    if constexpr (std::is_same_v<M, int>) {
        return record.GetInt(column);
    } else if constexpr (std::is_same_v<M, float>) {
        return record.GetFloat(column);
    } else if constexpr (std::is_same_v<M, bool>) {
        return record.GetBool(column);
    } else if constexpr (std::is_same_v<M, std::string>) {
        return record.GetString(column);
    } else {
        static_assert(std::is_enum_v<M>, "record members are int, float, bool, string or enum");
        return record.GetEnum<M>(column);
    }
}

// A column read with the reader of its member's type, or with `read`.
template <typename Record, typename Member>
constexpr RefField<Record, Member> Column(
    std::string_view column, Member Record::*member,
    typename RefField<Record, Member>::Reader read = &ReadCell<Member>) {
    return {column, member, read};
}

}  // namespace game
