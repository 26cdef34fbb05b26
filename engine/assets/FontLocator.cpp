/*
 * Asks fontconfig for installed fonts and accepts one only after checking that its character set
 * holds the wanted characters. FindCjk tries the best match for a Chinese sans-serif, then falls
 * back to searching the sorted list of fonts; FindCovering goes straight to that list and caches
 * its answer per character. Both start fontconfig first through StartFontconfig, and results are
 * copied into a FontFile before the fontconfig objects are released.
 */
#include "engine/assets/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

// Characters a font must have to count: common Chinese ones.
constexpr std::initializer_list<FcChar32> kChineseProbe = {0x4E2D, 0x8BF7, 0x94BB, 0x6536};

// These deleters let unique_ptr release fontconfig's objects on every return path, early ones
// included.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

bool IsColour(FcPattern* font) {
    // A font without the property leaves this at FcFalse and so counts as an outline font.
    FcBool colour = FcFalse;
    FcPatternGetBool(font, FC_COLOR, 0, &colour);
    return colour == FcTrue;
}

bool Covers(FcPattern* font, std::initializer_list<FcChar32> probe) {
    // The character set still belongs to the pattern and must not be destroyed here.
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
    for (FcChar32 c : probe)
        if (!FcCharSetHasChar(charset, c)) return false;
    return true;
}

std::optional<FontFile> ToFontFile(FcPattern* font) {
    // The strings point into the pattern, so they are copied into the result, which outlives it.
    // Without a file there is no result; a missing index leaves face 0 and a missing family leaves
    // the name empty.
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FontFile result;
    result.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &result.faceIndex);
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
        result.family = reinterpret_cast<const char*>(family);
    return result;
}

// fontconfig's substitution of a pattern name, when the font it settles on covers the probe.
std::optional<FontFile> BestMatch(const char* name, std::initializer_list<FcChar32> probe) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    if (!pattern) return std::nullopt;
    // Both substitutions must come before the match: they add the configured aliases and the
    // defaults that fontconfig compares fonts by.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    // fontconfig returns its nearest font even when that lacks the requested language, so the
    // match counts only if it covers the whole probe.
    if (!match || !Covers(match.get(), probe)) return std::nullopt;
    return ToFontFile(match.get());
}

// Any installed font that covers the probe (an outline font when asked), sorted by
// fontconfig's preference.
std::optional<FontFile> AnyCovering(std::initializer_list<FcChar32> probe,
                                    bool outlineOnly = false) {
    std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
    for (FcChar32 c : probe) FcCharSetAddChar(wanted.get(), c);
    Pattern pattern(FcPatternCreate());
    // The pattern keeps its own reference to the set, so both can be released independently.
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off. Trimming drops fonts that add no characters beyond those sorted
    // before them, so an outline font could vanish behind a colour font that the loop then skips.
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts) return std::nullopt;
    for (int i = 0; i < fonts->nfont; ++i) {
        if (outlineOnly && IsColour(fonts->fonts[i])) continue;
        if (Covers(fonts->fonts[i], probe)) return ToFontFile(fonts->fonts[i]);
    }
    return std::nullopt;
}

// fontconfig holds its configuration until FcFini; it is handed back at exit, once.
bool StartFontconfig() {
    // The static runs the lambda once, which registers FcFini a single time; a failed start is
    // remembered too and not tried again.
    static const bool started = [] {
        if (!FcInit()) return false;
        std::atexit(FcFini);
        return true;
    }();
    return started;
}

}  // namespace

std::optional<FontFile> FontLocator::FindCjk() {
    if (!StartFontconfig()) return std::nullopt;
    if (auto best = BestMatch("sans-serif:lang=zh-cn", kChineseProbe)) return best;
    return AnyCovering(kChineseProbe);
}

std::optional<FontFile> FontLocator::FindCovering(char32_t codePoint) {
    // An empty optional is an answer as well: a character no font has costs one search, not one
    // per request.
    static std::unordered_map<char32_t, std::optional<FontFile>> answers;
    if (const auto known = answers.find(codePoint); known != answers.end()) return known->second;
    std::optional<FontFile> found;
    // Colour fonts are bitmaps at fixed sizes; text glyphs are drawn white and tinted.
    if (StartFontconfig()) found = AnyCovering({static_cast<FcChar32>(codePoint)}, true);
    answers.emplace(codePoint, found);
    return found;
}

}  // namespace engine
