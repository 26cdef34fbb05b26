// A CEO card's skill lines in English keep each value with the words it belongs to, at every
// window size: a wrap must not leave "-2%" alone at the start of a line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/FontLocator.h"
#include "engine/assets/TextSystem.h"

namespace {

// The skill texts and a value each may show; the card's skill label is 454 units wide, 32 high.
constexpr std::pair<const char*, const char*> kSkills[] = {
    {"1-15级的升级费用{0}%", "-2"}, {"16级以上的升级费用{0}%", "-2"},  {"新楼层解锁时间{0}%", "-5"},
    {"离线收益{0}%", "+10"},        {"离线收益时间上限{0}分钟", "+6"},
};
constexpr float kLabelWidth = 454;
constexpr float kFontSize = 32;

bool IsBlank(unsigned char c) {
    return c == ' ';
}

// Glyphs are laid out for every character but blanks; a no-break space is two bytes.
std::size_t GlyphsBefore(const std::string& text, std::size_t end) {
    std::size_t glyphs = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC2 && i + 1 < end && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            ++i;
            continue;
        }
        if (!IsBlank(c) && (c & 0xC0) != 0x80) ++glyphs;
    }
    return glyphs;
}

TEST(CEOCardWrap, AValueStaysOnTheLineOfTheWordsBeforeIt) {
    const auto font = engine::FontLocator::FindCjk();
    ASSERT_TRUE(font);
    engine::TextSystem text(*font);
    std::ifstream file(std::filesystem::path(BARNSTACK_SOURCE_ASSETS) / "lang/en.json");
    const nlohmann::json english = nlohmann::json::parse(file);
    for (const auto& [chinese, value] : kSkills) {
        ASSERT_TRUE(english.contains(chinese)) << chinese;
        std::string line = english[chinese].get<std::string>();
        const std::size_t at = line.find("{0}");
        ASSERT_NE(at, std::string::npos) << chinese;
        line.replace(at, 3, value);
        const std::size_t valueGlyph = GlyphsBefore(line, at);
        ASSERT_GT(valueGlyph, 0u);
        // From a small window to the full-size one.
        for (float scale = 0.30f; scale <= 1.0f; scale += 0.005f) {
            const auto layout =
                text.Layout(line, engine::TextStyle{.size = kFontSize}, {kLabelWidth, 400}, scale);
            ASSERT_TRUE(layout);
            ASSERT_GT(layout->quads.size(), valueGlyph) << line;
            const auto& before = layout->quads[valueGlyph - 1].dest;
            const auto& first = layout->quads[valueGlyph].dest;
            EXPECT_LT(std::abs((first.y + first.h) - (before.y + before.h)),
                      kFontSize * scale * 0.5f)
                << "\"" << line << "\" at scale " << scale << ": the value starts a line";
        }
    }
}

}  // namespace
