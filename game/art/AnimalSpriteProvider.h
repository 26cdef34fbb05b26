#pragma once
// The animal pictures "animal/animal<ID>": the animal's emoji (from a small JSON map of ID to
// emoji) drawn from a colour emoji font, or, without such a font or emoji, a disc in a colour
// of its own with the ID written on it.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/FontFile.h"
#include "engine/assets/SpriteProvider.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {
class TextSystem;
}

namespace game {

class AnimalSpriteProvider final : public engine::SpriteProvider {
public:
    static constexpr int kSide = 128;  // pictures are square, this many pixels a side

    // `emojiMap` is read now (problems logged); `emojiFont` none draws every animal as a disc;
    // `labels` writes the disc's number (none: a plain disc). `labels` must outlive this.
    AnimalSpriteProvider(const std::filesystem::path& emojiMap,
                         std::optional<engine::FontFile> emojiFont, engine::TextSystem* labels);
    ~AnimalSpriteProvider() override;

    bool Knows(std::string_view name) const override;
    std::optional<engine::Sprite> Make(std::string_view name) override;

    // The ID of "animal/animal<ID>"; none for any other name.
    static std::optional<int> ParseName(std::string_view name);
    bool HasEmojiFont() const { return font_ != nullptr; }

private:
    std::shared_ptr<engine::Image> DrawEmoji(const std::string& emoji);
    std::shared_ptr<engine::Image> DrawDisc(int id);

    std::map<int, std::string> emoji_;
    TTF_Font* font_ = nullptr;
    engine::TextSystem* labels_;
};

}  // namespace game
