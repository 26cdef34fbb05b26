#pragma once
// What a tween animates. The manager calls Begin once, when the tween's delay is over, so the
// track can read its start value then; Apply follows with the eased progress (0 at the start,
// 1 at the end, beyond either with overshooting curves).
#include <functional>
#include <utility>

namespace engine {

class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Begin() = 0;
    virtual void Apply(float easedProgress) = 0;
};

// Whether the value a track is given is where it ends or how far it moves from its start.
enum class TweenEnd { Absolute, Relative };

// A value read and written through accessors and blended linearly: float, or any type with
// + and - of its own and * by a float (Vec3).
template <typename T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T value,
               TweenEnd end = TweenEnd::Absolute)
        : get_(std::move(get)), set_(std::move(set)), value_(value), end_(end) {}

    void Begin() override {
        from_ = get_();
        to_ = end_ == TweenEnd::Relative ? from_ + value_ : value_;
    }
    void Apply(float easedProgress) override {
        // The exact end value at 1, whatever rounding the blend would do.
        set_(easedProgress == 1.0f ? to_ : from_ + (to_ - from_) * easedProgress);
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T value_;
    TweenEnd end_;
    T from_{};
    T to_{};
};

}  // namespace engine
