#pragma once
// Where a table mission stands; stored as its number.
namespace game {

enum class MissionState : int { Idle = 0, Doing = 1, Complete = 2 };

}  // namespace game
