/*
 * Lays out a text in three steps that must run in order: AddAtoms turns it into a flat list of
 * code points with their glyphs, BreakLines cuts that list into index ranges, and Place measures
 * the ranges and emits quads. Sizes become whole pixels when a face is chosen and the box is
 * scaled at construction, so the later steps work in pixels alone. Without a base face the result
 * is an empty layout.
 */
#include "engine/assets/TextLayouter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/RichText.h"
#include "engine/assets/Utf8Reader.h"

namespace engine {
namespace {

// Bounds what a size tag can ask for: 5000 at scale 1 is set at 1024, and zero or less at 1.
constexpr int kMaxPixelSize = 1024;

// One code point with the face and colour it is set in; a null glyph marks a line break.
struct Atom {
    char32_t codePoint = 0;
    FontFace* face = nullptr;
    const Glyph* glyph = nullptr;
    Color color;
};

// A range of atoms. The atom of an explicit break lies in no line, which is why Place can use
// every glyph in a range without a null check.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;            // one past the last atom
    FontFace* emptyFace = nullptr;  // sets the height of a line without atoms
};

// The ideographic space counts too. A no-break space does not, so it holds its neighbours together
// like a letter.
bool IsSpace(char32_t c) {
    return c == ' ' || c == 0x3000;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that never starts a line, and that never ends one.
bool NoBreakBefore(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。、：；？！）》」』】〕〉…～％,.!?;:)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
    constexpr std::u32string_view kOpening = U"（《「『【〔〈“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Whether a wrapped line may start at atom `i` (the break falls between i - 1 and i).
bool CanBreakBefore(const std::vector<Atom>& atoms, std::size_t i) {
    const char32_t before = atoms[i - 1].codePoint, here = atoms[i].codePoint;
    if (IsSpace(here)) return false;
    if (IsSpace(before)) return true;
    if (!IsCjk(before) && !IsCjk(here)) return false;
    return !NoBreakBefore(here) && !NoBreakAfter(before);
}

// Serves a single Run, since atoms_ and lines_ are filled and never cleared.
class Layouter {
public:
    Layouter(FaceSource& faces, const TextStyle& style, SizeF box, float scale)
        : faces_(faces), style_(style), box_{box.w * scale, box.h * scale}, scale_(scale) {}

    TextLayout Run(std::string_view text) {
        baseFace_ = Face(style_.size);
        if (!baseFace_) return {};
        if (style_.richText) {
            for (const RichSpan& span : ParseRichText(text))
                AddAtoms(span.text, Face(span.size.value_or(style_.size)),
                         span.color.value_or(style_.color));
        } else {
            AddAtoms(text, baseFace_, style_.color);
        }
        BreakLines();
        return Place();
    }

private:
    FontFace* Face(float size) {
        const int pixels =
            std::clamp(static_cast<int>(std::lround(size * scale_)), 1, kMaxPixelSize);
        return faces_.FaceFor(pixels);
    }

    void AddAtoms(std::string_view text, FontFace* face, Color color) {
        // A span whose size has no face is dropped while the rest of the text is still set.
        if (!face) return;
        Utf8Reader reader(text);
        while (!reader.Done()) {
            char32_t cp = reader.Next();
            // Dropping the carriage return makes CRLF a single break.
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            Atom atom{cp, face, nullptr, color};
            // The glyph's address is kept until Place, so references from Get have to stay valid
            // while later glyphs are added.
            if (cp != '\n') atom.glyph = &face->Get(cp);
            atoms_.push_back(atom);
        }
    }

    int Advance(std::size_t i) const { return atoms_[i].glyph ? atoms_[i].glyph->advance : 0; }

    // Trailing spaces do not count, so they neither shift centred or right-aligned text nor widen
    // the bounds.
    int Width(std::size_t begin, std::size_t end) const {
        while (end > begin && IsSpace(atoms_[end - 1].codePoint)) --end;  // trailing spaces
        int width = 0;
        for (std::size_t i = begin; i < end; ++i) width += Advance(i);
        return width;
    }

    // Where a word too wide for the box is cut before `end`: after its last path separator,
    // so that a file's path wraps between folder names; else at the box's edge.
    std::size_t CutInWord(std::size_t start, std::size_t end) const {
        // The search runs backwards: for "ab/cd" from 0 to 5 it returns 3, leaving "ab/" on the
        // line. A slash that is the line's first atom is not considered, so it never stands alone
        // because of this cut.
        for (std::size_t cut = end; cut > start + 1; --cut)
            if (atoms_[cut - 1].codePoint == '/') return cut;
        return end;
    }

    void BreakLines() {
        // A box without width means no wrapping, not one character a line.
        const bool wrap = style_.wrap && box_.w > 0;
        std::size_t start = 0;
        std::size_t lastBreak = 0;  // where the line may wrap; 0: nowhere yet
        int x = 0;
        FontFace* lastFace = baseFace_;
        for (std::size_t i = 0; i < atoms_.size(); ++i) {
            const Atom& atom = atoms_[i];
            if (!atom.glyph) {  // explicit line break
                lines_.push_back({start, i, atom.face});
                start = i + 1;
                lastBreak = 0;
                x = 0;
                lastFace = atom.face;
                continue;
            }
            if (i > start && CanBreakBefore(atoms_, i)) lastBreak = i;
            // Spaces may hang past the edge without causing a wrap, and an atom that starts a line
            // is taken however wide it is, so each line makes progress. With 10 pixel glyphs in a
            // 50 pixel box, "aaa bbb" overflows at the second b; the line ends at index 4, and x
            // restarts at 10 for the b already passed.
            if (wrap && i > start && !IsSpace(atom.codePoint) && x + atom.glyph->advance > box_.w) {
                const std::size_t next = lastBreak > start ? lastBreak : CutInWord(start, i);
                lines_.push_back({start, next, atom.face});
                start = next;
                while (start < i && IsSpace(atoms_[start].codePoint)) ++start;
                lastBreak = 0;
                x = Width(start, i);
                // Moving the start may free less room than the new atom needs. In a 50 pixel box
                // with "i" and the space 4 wide and "m" 14, "i mmmm" overflows at the last m;
                // after the break the three before it take 42, and 56 is still too wide, so they
                // become a line of their own.
                if (start < i && x + atom.glyph->advance > box_.w) {  // the rest of a long word
                    std::size_t cut = CutInWord(start, i);
                    // If the part after the slash would still overflow with this atom, the slash
                    // is given up and the cut falls right before the atom.
                    if (Width(cut, i) + atom.glyph->advance > box_.w) cut = i;
                    lines_.push_back({start, cut, atom.face});
                    start = cut;
                    x = Width(start, i);
                }
            }
            x += atom.glyph->advance;
            lastFace = atom.face;
        }
        // Runs for an empty text too, so there is at least one line, and a text ending in a break
        // gets an empty last line.
        lines_.push_back({start, atoms_.size(), lastFace});
    }

    TextLayout Place() {
        struct Metrics {
            int ascent = 0;
            int height = 0;
        };
        // Heights are gathered in a pass of their own, because middle and bottom alignment need
        // the total before the first quad is placed.
        std::vector<Metrics> metrics;
        float contentHeight = 0;
        for (std::size_t l = 0; l < lines_.size(); ++l) {
            const Line& line = lines_[l];
            Metrics m;
            FontFace* empty = line.emptyFace ? line.emptyFace : baseFace_;
            if (line.begin == line.end) m = {empty->Ascent(), empty->LineHeight()};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                m.ascent = std::max(m.ascent, atoms_[i].face->Ascent());
                m.height = std::max(m.height, atoms_[i].face->LineHeight());
            }
            metrics.push_back(m);
            // Spacing applies between lines and not after the last: three lines of 20 at spacing
            // 1.5 take 30 + 30 + 20 = 80. The rounding matches the step of lineTop below; the two
            // must change together.
            contentHeight +=
                l + 1 < lines_.size() ? std::round(m.height * style_.lineSpacing) : m.height;
        }

        TextLayout layout;
        layout.lineCount = static_cast<int>(lines_.size());
        float top = 0;
        // Content taller than the box gives a negative top: 140 in a box of 100 starts at -20 and
        // sticks out equally at both ends.
        if (style_.vertical == VAlign::Middle) top = std::round((box_.h - contentHeight) / 2);
        if (style_.vertical == VAlign::Bottom) top = std::round(box_.h - contentHeight);
        float left = std::numeric_limits<float>::max(),
              right = std::numeric_limits<float>::lowest();
        // Maps each atlas page to its position in this layout's own list, so quads from several
        // faces can refer to pages by one small index.
        std::unordered_map<const Image*, std::uint16_t> pageIndex;

        float lineTop = top;
        for (std::size_t l = 0; l < lines_.size(); ++l) {
            const Line& line = lines_[l];
            const int width = Width(line.begin, line.end);
            float x = 0;
            if (style_.horizontal == HAlign::Center) x = std::round((box_.w - width) / 2);
            if (style_.horizontal == HAlign::Right) x = box_.w - width;
            left = std::min(left, x);
            right = std::max(right, x + width);
            // All faces in a line share this baseline. With a tallest ascent of 20, glyphs of a
            // face with ascent 12 start 8 pixels lower.
            const float baseline = lineTop + metrics[l].ascent;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const Atom& atom = atoms_[i];
                const Glyph& glyph = *atom.glyph;
                if (glyph.hasBitmap) {
                    const auto& page = atom.face->Atlas().Pages()[glyph.page];
                    auto [entry, added] = pageIndex.try_emplace(
                        page.get(), static_cast<std::uint16_t>(layout.pages.size()));
                    if (added) layout.pages.push_back(page);
                    const RectF dest{
                        x + glyph.offsetX, baseline - atom.face->Ascent() + glyph.offsetY,
                        static_cast<float>(glyph.source.w), static_cast<float>(glyph.source.h)};
                    layout.quads.push_back({entry->second, glyph.source, dest, atom.color});
                }
                x += glyph.advance;
            }
            lineTop += std::round(metrics[l].height * style_.lineSpacing);
        }
        layout.bounds = {left, top, right - left, contentHeight};
        return layout;
    }

    FaceSource& faces_;
    TextStyle style_;
    SizeF box_;
    float scale_;
    FontFace* baseFace_ = nullptr;
    std::vector<Atom> atoms_;
    std::vector<Line> lines_;
};

}  // namespace

TextLayout LayoutText(FaceSource& faces, std::string_view text, const TextStyle& style, SizeF box,
                      float scale) {
    return Layouter(faces, style, box, scale).Run(text);
}

}  // namespace engine
