#pragma once
// The prize wheel's slices, one per row of the spin table, and the weighted draw. The spin
// window lays the slices out, spends a rewarded advert per spin and calls DrawSpin before the
// wheel turns and PaySpin when it stops.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Vec3.h"
#include "game/base/SingletonComponent.h"
#include "game/features/SpinInfo.h"

namespace game {

class SpinMgr : public SingletonComponent<SpinMgr> {
public:
    static constexpr std::string_view AD_PLACEMENT = "Spin";
    // Three whole turns before the wheel comes to the drawn slice.
    static constexpr float EXTRA_TURN_DEGREES = 1080.0f;
    static constexpr float SPIN_SECONDS = 3.0f;

    // One slice per table row, in table order, and the sum of their weights.
    void Init();
    void InitMsg() {}
    void ClearMsg() {}
    void Clear() {}

    // The Index of a row drawn by weight; the last row's when the weights fall short; 0
    // without rows.
    int GetSpinIndex() const;
    // The slice whose row has that Index, or nullptr.
    SpinInfo* GetSpinInfo(int index) const;

    // A spin paid by an advert: the drawn Index, logged as "Get Spin: <index>".
    int DrawSpin() const;
    // The wheel stopped: pays the drawn slice and sends the flying icons from `from`
    // (diamonds: as many as were won; cash: 20).
    void PaySpin(int index, engine::Vec3 from) const;

    // The local angle of slice `i` of `count`: slices go clockwise from 0 in equal steps.
    static float SegmentAngle(int i, int count);
    // How far the wheel turns from its angle `current` (any number of turns) to stop with the
    // slice at `segmentAngle` under the pointer: three turns plus the way from the dial's
    // reading (0 to 360) to the slice, so always forwards, between two and four turns.
    static float SpinDelta(float segmentAngle, float current);

    std::vector<std::unique_ptr<SpinInfo>> infoList;
    int totalProbability = 0;
};

}  // namespace game
