#pragma once
// The pictures the game draws in code, added to the UI's default sprite store: the animals
// ("Atlas/UI/animal/animal<ID>") and the merges ("Atlas/UI/Fusion/animal<a>_<b>").
namespace game {

// Once per process; before or after the store is made.
void RegisterGameArt();

}  // namespace game
