#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
