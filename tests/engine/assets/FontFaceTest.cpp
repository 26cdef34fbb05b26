#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FontFace.h"
#include "engine/assets/FontLocator.h"
#include "tests/support/ImageChecks.h"

namespace engine {
namespace {

// Whether two rasterised glyphs have the same size and pixels.
bool SameBitmap(const FontFace& face, const Glyph& a, const Glyph& b) {
    if (a.source.w != b.source.w || a.source.h != b.source.h) return false;
    const Image& pageA = *face.Atlas().Pages().at(a.page);
    const Image& pageB = *face.Atlas().Pages().at(b.page);
    for (int y = 0; y < a.source.h; ++y)
        for (int x = 0; x < a.source.w; ++x)
            if (pageA.PixelArgb(a.source.x + x, a.source.y + y) !=
                pageB.PixelArgb(b.source.x + x, b.source.y + y))
                return false;
    return true;
}

class FontFaceTest : public testing::Test {
protected:
    void SetUp() override {
        const auto cjk = FontLocator::FindCjk();
        ASSERT_TRUE(cjk) << "no Chinese font installed: run tools/setup.sh (fonts-noto-cjk)";
        face = FontFace::Open(*cjk, 40);
        ASSERT_NE(face, nullptr);
    }
    std::unique_ptr<FontFace> face;
};

TEST_F(FontFaceTest, ACharacterTheFontLacksIsDrawnFromAFontThatHasIt) {
    constexpr char32_t kCross = 0x2715;  // the close button's mark; the CJK font has none
    ASSERT_TRUE(face->Provides(kCross)) << "no installed font has U+2715 (fonts-dejavu-core)";
    const Glyph& cross = face->Get(kCross);
    const Glyph& box = face->Get(0x10FFFD);  // private use: no font has it, the box is drawn
    ASSERT_TRUE(cross.hasBitmap);
    ASSERT_TRUE(box.hasBitmap);
    EXPECT_FALSE(SameBitmap(*face, cross, box));
    EXPECT_GT(cross.advance, 0);
    // On the line of the face's own glyphs, not at the fallback's top.
    const Glyph& han = face->Get(U'中');
    EXPECT_GE(cross.offsetY, 0);
    EXPECT_LT(cross.offsetY, han.offsetY + han.source.h);
    EXPECT_GT(cross.offsetY + cross.source.h, han.offsetY);
}

TEST_F(FontFaceTest, OnlyCharactersNoFontHasAreMissing) {
    EXPECT_FALSE(face->Provides(0x10FFFD));
    EXPECT_TRUE(face->Provides(U'请'));
    EXPECT_TRUE(face->Provides(U'A'));
}

// What a face drew for a character: its metrics and pixels.
struct Drawn {
    int advance, offsetX, offsetY, w, h;
    std::vector<std::uint32_t> pixels;
    bool operator==(const Drawn&) const = default;
};

Drawn Draw(FontFace& face, char32_t codePoint) {
    const Glyph& glyph = face.Get(codePoint);
    Drawn drawn{glyph.advance, glyph.offsetX, glyph.offsetY, glyph.source.w, glyph.source.h, {}};
    const Image& page = *face.Atlas().Pages().at(glyph.page);
    for (int y = 0; y < glyph.source.h; ++y)
        for (int x = 0; x < glyph.source.w; ++x)
            drawn.pixels.push_back(page.PixelArgb(glyph.source.x + x, glyph.source.y + y));
    return drawn;
}

// The faces of one font share its open file: each must still draw at its own size, whatever
// size another face drew at last.
TEST(FontFaceSizesTest, FacesOfOneFontDrawAtTheirOwnSizesWhenUsedInTurns) {
    const auto cjk = FontLocator::FindCjk();
    ASSERT_TRUE(cjk) << "no Chinese font installed: run tools/setup.sh (fonts-noto-cjk)";
    const std::u32string text = U"中g\u2715";  // the cross comes from a fallback font
    const int sizes[] = {16, 40};
    std::vector<std::vector<Drawn>> alone;
    std::vector<int> ascents;
    for (const int size : sizes) {
        auto face = FontFace::Open(*cjk, size);
        ASSERT_NE(face, nullptr);
        ascents.push_back(face->Ascent());
        alone.emplace_back();
        for (const char32_t c : text) alone.back().push_back(Draw(*face, c));
    }
    EXPECT_GT(ascents[1], ascents[0]);

    auto small = FontFace::Open(*cjk, sizes[0]);
    auto big = FontFace::Open(*cjk, sizes[1]);
    EXPECT_EQ(small->Ascent(), ascents[0]);
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(Draw(*big, text[i]), alone[1][i]) << "character " << i << " at 40 px";
        EXPECT_EQ(Draw(*small, text[i]), alone[0][i]) << "character " << i << " at 16 px";
    }
}

}  // namespace
}  // namespace engine
