#pragma once
// Texts and toasts the CEO and mission screens share.
#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace game {

// The toast for a purchase the diamonds do not cover.
void ShowNotEnoughDiamonds();

// A diamond amount as the screens show it (the short notation).
std::string DiamondText(double amount);

// A length of time in the player's language: "3 小时 12 分", "11 分", "40 秒".
std::string DurationText(std::int64_t seconds);

// Sets a label in the player's language (Tr), as it stands (no format placeholders); nothing
// without a label.
void SetLabel(engine::Text* text, std::string content);

}  // namespace game
