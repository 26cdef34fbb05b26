#pragma once
// The short number notation for money and the game's small shared helpers.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Vec3.h"
#include "game/base/Singleton.h"

namespace game {

enum class NumberStyle { Suffix, Scientific, Engineering };

class ToolMgr : public Singleton<ToolMgr> {
public:
    // Short notation: below 10^unitCount the number itself ("#0", or "#0.0" with getFloat);
    // above, scaled by thousands with up to two decimals, trailing zeros trimmed, and the
    // unit suffix: 1234 -> "1.23K", 123456 -> "123.5K".
    std::string ACNum(double num, bool getFloat = false, int unitCount = 3) const;
    // Short notation without decimals: 1500 -> "2K".
    std::string ACNumToRound(double num, int unitCount = 3) const;
    // The player's choice for numbers at or above 10^unitCount: suffixes ("1.23K"), an
    // exponent ("1.23e15"), or an exponent in threes ("123e15").
    NumberStyle style = NumberStyle::Suffix;
    // Suffix for `units` divisions by 1000; empty for 0 and beyond the units table.
    std::string GetUnit(int units) const;

    // Minutes and seconds, "09:59"; "--:--" for 0 unless containZero.
    std::string GetTimeDesc(float second, bool containZero) const;

    // An HTML colour: "#" with RGB, RGBA, RRGGBB or RRGGBBAA digits, or a colour name.
    // Anything else logs "Hex <text> To Color Failed!" and gives transparent black.
    engine::Color HexToColor(const std::string& hex) const;

    // Uniform random int in [min, max].
    int RangeWithMax(int min, int max) const;
    // Uniform random int in [min, max).
    int Range(int min, int max) const;

    // a at t <= 0, b at t >= 1, between them a + (b - a) * t truncated (product in float).
    std::int64_t Lerp(std::int64_t a, std::int64_t b, float t) const;
    int Lerp(int a, int b, float t) const;

    // `pos` turned by `angle` degrees about `center`, in the x-y plane or, with yAxis, the
    // x-z plane. The coordinate along the axis is the centre's.
    engine::Vec3 GetRotPos(engine::Vec3 pos, engine::Vec3 center, float angle, bool yAxis) const;

    // Runs the callback once after `delayTime` seconds of game time, on the routine host.
    void DelayCallBack(std::function<void()> callBack, float delayTime) const;
};

}  // namespace game
