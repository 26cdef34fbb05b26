/*
 * Turns an animal name into a square picture in two attempts: Make parses the ID, tries the emoji
 * mapped to it, and falls back to a disc when the entry, the font or the glyph is unavailable. The
 * constructor reads the map and opens the font once; problems there are logged and leave the
 * provider usable. Finished pictures are not kept here, so each Make call draws again.
 */
#include "game/art/AnimalSpriteProvider.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/SpritePainting.h"
#include "engine/assets/TextSystem.h"
#include "engine/assets/Utf8Reader.h"
#include "engine/core/Log.h"
#include "game/art/AssetNames.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kPrefix = "animal/animal";
constexpr int kEmojiStrike = 109;  // the one bitmap size colour emoji fonts carry
// Pixels left clear on each side of an emoji, so 120 of the 128 remain for it.
constexpr float kMargin = 4;

// A missing file or a root that is not an object gives an empty map, while a bad entry is skipped
// alone. The key "12" is accepted; "012" and "x" are logged and ignored.
std::map<int, std::string> ReadEmojiMap(const std::filesystem::path& path) {
    std::map<int, std::string> map;
    std::ifstream in(path);
    if (!in) {
        Log::Error("SPRITE: no animal emoji map at " + path.string() +
                   "; animals are drawn as discs");
        return map;
    }
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // then fails the object check.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Error("SPRITE: animal emoji map " + path.string() + " is not a JSON object");
        return map;
    }
    for (const auto& [key, value] : json.items()) {
        const auto id = ParsePositiveId(key);
        if (!id || !value.is_string() || value.get<std::string>().empty()) {
            Log::Warning("SPRITE: animal emoji map entry \"" + key + "\" ignored");
            continue;
        }
        map[*id] = value.get<std::string>();
    }
    return map;
}

Sprite Whole(std::shared_ptr<Image> image) {
    return {image,
            {0, 0, image->Width(), image->Height()},
            {float(image->Width()), float(image->Height())}};
}

}  // namespace

AnimalSpriteProvider::AnimalSpriteProvider(const std::filesystem::path& emojiMap,
                                           std::optional<FontFile> emojiFont, TextSystem* labels)
    : emoji_(ReadEmojiMap(emojiMap)), labels_(labels) {
    if (!emojiFont) {
        Log::Warning(
            "SPRITE: no colour emoji font (install fonts-noto-color-emoji); animals are drawn as "
            "discs");
        return;
    }
    if (!TTF_WasInit()) TTF_Init();
    // On failure font_ stays null, which DrawEmoji treats the same as having no font at all.
    font_ = TTF_OpenFontIndex(emojiFont->path.string().c_str(), kEmojiStrike, emojiFont->faceIndex);
    if (!font_)
        Log::Error("SPRITE: cannot open emoji font " + emojiFont->path.string() + ": " +
                   TTF_GetError() + "; animals are drawn as discs");
}

AnimalSpriteProvider::~AnimalSpriteProvider() {
    if (font_) TTF_CloseFont(font_);
}

std::optional<int> AnimalSpriteProvider::ParseName(std::string_view name) {
    if (!name.starts_with(kPrefix)) return std::nullopt;
    // The whole remainder must be a number: "animal/animal12" gives 12, while "animal/animal012"
    // and "animal/animal3_1" give none.
    return ParsePositiveId(name.substr(kPrefix.size()));
}

bool AnimalSpriteProvider::Knows(std::string_view name) const {
    // Goes by the form of the name and not by the emoji map, since an ID without an entry can
    // still be drawn as a disc.
    return ParseName(name).has_value();
}

std::optional<Sprite> AnimalSpriteProvider::Make(std::string_view name) {
    const auto id = ParseName(name);
    if (!id) return std::nullopt;
    std::shared_ptr<Image> picture;
    if (const auto emoji = emoji_.find(*id); emoji != emoji_.end())
        picture = DrawEmoji(emoji->second);
    if (!picture) picture = DrawDisc(*id);
    if (!picture) return std::nullopt;
    return Whole(picture);
}

// The emoji scaled to fit the square; null when the font lacks it.
std::shared_ptr<Image> AnimalSpriteProvider::DrawEmoji(const std::string& emoji) {
    if (!font_) return nullptr;
    Utf8Reader reader(emoji);
    // There is a first character to read because ReadEmojiMap drops empty strings.
    const char32_t first = reader.Next();
    if (!TTF_GlyphIsProvided32(font_, first)) {
        Log::Warning("SPRITE: the emoji font has no " + emoji + "; drawn as a disc");
        return nullptr;
    }
    auto glyph =
        Image::Adopt(TTF_RenderUTF8_Blended(font_, emoji.c_str(), SDL_Color{255, 255, 255, 255}));
    auto picture = Image::Create(kSide, kSide);
    if (!glyph || !picture) return nullptr;
    // Measuring the visible pixels instead of the rendered box keeps transparent padding from
    // shrinking the emoji or pushing it off centre.
    const RectI ink = VisibleBounds(*glyph);
    const float room = kSide - 2 * kMargin;
    // The smaller ratio keeps the proportions and fits both sides: ink of 100 by 80 gives min(1.2,
    // 1.5) = 1.2, so it is drawn 120 by 96 with its corner at (4, 16).
    const float fit = std::min(room / ink.w, room / ink.h);
    const float w = ink.w * fit, h = ink.h * fit;
    PaintItems(*picture, {SpriteItem{.image = glyph,
                                     .source = ink,
                                     .dest = {(kSide - w) / 2, (kSide - h) / 2, w, h}}});
    return picture;
}

// A disc of the ID's own colour (the golden ratio spreads neighbours' hues) with the number.
std::shared_ptr<Image> AnimalSpriteProvider::DrawDisc(int id) {
    auto disc = Image::Create(kSide, kSide);
    auto picture = Image::Create(kSide, kSide);
    if (!disc || !picture) return nullptr;
    // The product is not reduced to one turn here: ID 1 passes 0.618 and ID 2 passes 1.236.
    PaintDisc(*disc, HueColor(id * 0.6180339887, 0.55, 0.85));
    std::vector<DrawItem> items{
        SpriteItem{.image = disc, .source = {0, 0, kSide, kSide}, .dest = {0, 0, kSide, kSide}}};
    if (labels_) {
        TextStyle style{
            .size = 56, .horizontal = HAlign::Center, .vertical = VAlign::Middle, .wrap = false};
        auto label = labels_->Layout(std::to_string(id), style, {kSide, kSide});
        // The shadow uses the same layout as the label, shifted by two pixels, and is listed first
        // so that the label is painted over it.
        items.push_back(
            TextItem{.layout = label, .origin = {2, 2}, .tint = {0, 0, 0, 90}});  // shadow
        items.push_back(TextItem{.layout = label});
    }
    PaintItems(*picture, items);
    return picture;
}

}  // namespace game
