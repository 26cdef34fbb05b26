#pragma once

namespace game {

// Makes the main screens' components known to the templates by their type names.
void RegisterScreenComponents();

}  // namespace game
