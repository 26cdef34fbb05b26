#pragma once
// The player's wish for less motion (a setting, or the system's own preference): while it
// holds, decorative motion stands still. Idle hops and drifts keep their authored place and
// particle bursts emit nothing; what a screen moves for meaning (a counter, a scroll) stays.
namespace engine::Motion {

void SetReduced(bool reduced);
bool Reduced();

}  // namespace engine::Motion
