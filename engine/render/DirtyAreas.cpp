/*
 * Works out which parts of the screen to draw again when one draw list replaces another.
 * DescribeItems reduces a list to its visible items, each with a clipped pixel box and a hash;
 * ChangedAreas pairs equal items of two lists in drawing order and collects the boxes of those
 * left over; MergeAreas cuts these to the screen and joins them into a few rectangles. Each
 * DrawnItem points into its list by index, so items must be passed together with the list they
 * were made from.
 */
#include "engine/render/DirtyAreas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/core/BitCast.h"

namespace engine {
namespace {

// Pixels added around every box: linear filtering and the rounding of float positions may
// touch the pixel next to an edge.
constexpr int kPad = 2;
// Rectangles closer than this are drawn as one.
constexpr int kJoinGap = 16;
constexpr std::size_t kMostAreas = 8;
// Joining compares areas pair by pair: 1000 of them already make 499,500 pairs in one pass.
constexpr std::size_t kMostBeforeJoining = 1000;

// Starts inside out, so the first point sets all four sides and a box without points counts as
// empty.
struct Bounds {
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    void Add(PointF p) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    bool Empty() const { return right <= left || bottom <= top; }
};

// The box of a rectangle turned by `rotation` degrees about `pivot`.
void AddTurned(Bounds& bounds, const RectF& r, float rotation, PointF pivot) {
    const PointF corners[4] = {
        {r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}};
    if (rotation == 0) {
        bounds.Add(corners[0]);
        bounds.Add(corners[2]);
        return;
    }
    const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    for (PointF p : corners) {
        const float dx = p.x - pivot.x, dy = p.y - pivot.y;
        // Turning a 10 by 4 rectangle at the origin by 90 degrees about (0, 0) sends (10, 0) to
        // (0, 10) and (10, 4) to (-4, 10), so the box runs from -4 to 0 across and 0 to 10 down.
        bounds.Add({pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c});
    }
}

// An item with nothing to show, such as a fully transparent fill or a sprite without an image,
// leaves the bounds empty, and DescribeItems then drops it. A partly filled sprite still counts
// with its whole dest.
Bounds BoundsOf(const DrawItem& item) {
    Bounds bounds;
    if (const auto* fill = std::get_if<FillItem>(&item)) {
        if (fill->color.a > 0) AddTurned(bounds, fill->rect, fill->rotation, fill->pivot);
    } else if (const auto* sprite = std::get_if<SpriteItem>(&item)) {
        if (sprite->image && sprite->fillAmount > 0 && sprite->tint.a > 0)
            AddTurned(bounds, sprite->dest, sprite->rotation, sprite->pivot);
    } else if (const auto* text = std::get_if<TextItem>(&item)) {
        if (text->layout && text->tint.a > 0) {
            for (const GlyphQuad& quad : text->layout->quads) {
                const RectF& d = quad.dest;
                AddTurned(bounds,
                          {text->origin.x + d.x * text->scale, text->origin.y + d.y * text->scale,
                           d.w * text->scale, d.h * text->scale},
                          text->rotation, text->pivot);
            }
        }
    }
    return bounds;
}

RectI Union(const RectI& a, const RectI& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

long Area(const RectI& r) {
    return static_cast<long>(r.w) * r.h;
}

// Clips as the renderer rounds them.
RectI ClipBox(const RectF& rect) {
    // The size comes from the rounded edges, not from a rounded width: x 0.4 and width 10.2 give
    // edges 0 and 11, so a width of 11 and not 10.
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.Right())) - left,
            static_cast<int>(std::lround(rect.Bottom())) - top};
}

void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}
void Mix(std::uint64_t& hash, float value) {
    Mix(hash, std::uint64_t{BitCast<std::uint32_t>(value)});
}
void Mix(std::uint64_t& hash, const void* pointer) {
    Mix(hash, std::uint64_t{reinterpret_cast<std::uintptr_t>(pointer)});
}
void Mix(std::uint64_t& hash, Color c) {
    Mix(hash, std::uint64_t{c.r} << 24 | std::uint64_t{c.g} << 16 | std::uint64_t{c.b} << 8 | c.a);
}
void Mix(std::uint64_t& hash, const RectF& r) {
    Mix(hash, r.x);
    Mix(hash, r.y);
    Mix(hash, r.w);
    Mix(hash, r.h);
}

// A key for finding candidates, not proof of equality: pivot, source and slice are left out and
// compared in SameDrawing. The clip goes in because the same item under another clip can show
// other pixels.
std::uint64_t HashOf(const DrawItem& item, const RectI& clip) {
    std::uint64_t hash = item.index();
    // Going through 32 bits stops a negative y from spreading its sign over x: -1 fills the low
    // half only.
    Mix(hash, std::uint64_t(static_cast<std::uint32_t>(clip.x)) << 32 |
                  static_cast<std::uint32_t>(clip.y));
    Mix(hash, std::uint64_t(static_cast<std::uint32_t>(clip.w)) << 32 |
                  static_cast<std::uint32_t>(clip.h));
    if (const auto* fill = std::get_if<FillItem>(&item)) {
        Mix(hash, fill->rect);
        Mix(hash, fill->color);
        Mix(hash, fill->rotation);
    } else if (const auto* sprite = std::get_if<SpriteItem>(&item)) {
        Mix(hash, sprite->image.get());
        Mix(hash, sprite->dest);
        Mix(hash, sprite->tint);
        Mix(hash, sprite->rotation);
        Mix(hash, sprite->fillAmount);
    } else if (const auto* text = std::get_if<TextItem>(&item)) {
        Mix(hash, text->layout.get());
        Mix(hash, text->origin.x);
        Mix(hash, text->origin.y);
        Mix(hash, text->scale);
        Mix(hash, text->tint);
        Mix(hash, text->rotation);
    }
    return hash;
}

// Settles what an equal hash only suggests. The clip is not compared here; ChangedAreas relies on
// the hash and the box for that.
bool SameDrawing(const DrawItem& a, const DrawItem& b) {
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<FillItem>(&a)) {
        const auto& fb = std::get<FillItem>(b);
        return fa->rect == fb.rect && fa->color == fb.color && fa->rotation == fb.rotation &&
               fa->pivot == fb.pivot;
    }
    if (const auto* sa = std::get_if<SpriteItem>(&a)) {
        const auto& sb = std::get<SpriteItem>(b);
        return sa->image == sb.image && sa->source == sb.source && sa->dest == sb.dest &&
               sa->tint == sb.tint && sa->rotation == sb.rotation && sa->pivot == sb.pivot &&
               sa->fillAmount == sb.fillAmount && sa->slice == sb.slice &&
               sa->sliceDest == sb.sliceDest;
    }
    if (const auto* ta = std::get_if<TextItem>(&a)) {
        const auto& tb = std::get<TextItem>(b);
        return ta->layout == tb.layout && ta->origin == tb.origin && ta->scale == tb.scale &&
               ta->tint == tb.tint && ta->rotation == tb.rotation && ta->pivot == tb.pivot;
    }
    return true;
}

}  // namespace

std::vector<DrawnItem> DescribeItems(const DrawList& list) {
    std::vector<DrawnItem> drawn;
    drawn.reserve(list.items.size());
    std::vector<RectI> clips;
    const RectI unclipped{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (const auto* push = std::get_if<ClipPush>(&item)) {
            const RectI wanted = ClipBox(push->rect);
            // Each entry is already cut by those below it, so the top one alone is the clip in
            // force.
            clips.push_back(clips.empty() ? wanted : Intersect(clips.back(), wanted));
            continue;
        }
        if (std::holds_alternative<ClipPop>(item)) {
            if (!clips.empty()) clips.pop_back();
            continue;
        }
        const RectI clip = clips.empty() ? unclipped : clips.back();
        DrawnItem described;
        described.index = static_cast<std::int32_t>(i);
        described.hash = HashOf(item, clip);
        // Kept beside the hash, which sees only the image's pointer: ChangedAreas refuses a pair
        // whose revisions differ.
        if (const auto* sprite = std::get_if<SpriteItem>(&item); sprite && sprite->image)
            described.imageRevision = sprite->image->Revision();
        const Bounds b = BoundsOf(item);
        if (!b.Empty() && clip.w > 0 && clip.h > 0) {
            // Rounds outwards, then pads: edges 10.3 and 20.2 become 8 and 23, a width of 15.
            const int left = static_cast<int>(std::floor(b.left)) - kPad;
            const int top = static_cast<int>(std::floor(b.top)) - kPad;
            const RectI box{left, top, static_cast<int>(std::ceil(b.right)) + kPad - left,
                            static_cast<int>(std::ceil(b.bottom)) + kPad - top};
            described.box = Intersect(box, clip);
        }
        // An item with no box left is dropped, so its coming, going or changing asks for no
        // redraw.
        if (described.box.w > 0 && described.box.h > 0) drawn.push_back(described);
    }
    return drawn;
}

// An item counts as unchanged only if an equal one stands in the old list after the last one
// paired, because drawing order decides what covers what. From A B C to A C B, A and C pair; the
// old B lies before C and can't, so B's old and new boxes are both redrawn. An item moved from the
// end to the front can leave the others unpaired, which only makes the result larger.
std::vector<RectI> ChangedAreas(const DrawList& before, const std::vector<DrawnItem>& beforeItems,
                                const DrawList& after, const std::vector<DrawnItem>& afterItems,
                                int w, int h) {
    // Old positions by hash, ascending; each with a cursor past the ones already behind.
    struct Bucket {
        std::vector<int> positions;
        std::size_t next = 0;
    };
    std::unordered_map<std::uint64_t, Bucket> buckets;
    buckets.reserve(beforeItems.size());
    for (std::size_t j = 0; j < beforeItems.size(); ++j)
        buckets[beforeItems[j].hash].positions.push_back(static_cast<int>(j));

    std::vector<bool> matched(beforeItems.size(), false);
    std::vector<RectI> areas;
    int lastMatched = -1;
    for (const DrawnItem& item : afterItems) {
        bool found = false;
        if (auto bucket = buckets.find(item.hash); bucket != buckets.end()) {
            // lastMatched only grows, so positions passed over here can't be wanted again and next
            // need not go back.
            Bucket& b = bucket->second;
            while (b.next < b.positions.size() && b.positions[b.next] <= lastMatched) ++b.next;
            for (std::size_t k = b.next; k < b.positions.size(); ++k) {
                const DrawnItem& old = beforeItems[static_cast<std::size_t>(b.positions[k])];
                if (matched[static_cast<std::size_t>(b.positions[k])]) continue;
                if (old.box != item.box || old.imageRevision != item.imageRevision) continue;
                if (!SameDrawing(before.items[static_cast<std::size_t>(old.index)],
                                 after.items[static_cast<std::size_t>(item.index)]))
                    continue;
                matched[static_cast<std::size_t>(b.positions[k])] = true;
                lastMatched = b.positions[k];
                found = true;
                break;
            }
        }
        if (!found) areas.push_back(item.box);
    }
    // Old items without a partner have gone or changed, and what lay under them must show again.
    for (std::size_t j = 0; j < beforeItems.size(); ++j)
        if (!matched[j]) areas.push_back(beforeItems[j].box);
    return MergeAreas(std::move(areas), w, h);
}

std::vector<RectI> MergeAreas(std::vector<RectI> areas, int w, int h) {
    const RectI screen{0, 0, w, h};
    std::vector<RectI> merged;
    for (const RectI& area : areas) {
        const RectI cut = Intersect(area, screen);
        if (cut.w > 0 && cut.h > 0) merged.push_back(cut);
    }
    // So many changes are a new screen: joining them would cost more than drawing it.
    if (merged.size() > kMostBeforeJoining) return {screen};
    auto near = [](const RectI& a, const RectI& b) {
        // Growing one of the two by the gap is enough: an area ending at 100 reaches 116 and so
        // meets one starting at 110.
        return Overlaps({a.x - kJoinGap, a.y - kJoinGap, a.w + 2 * kJoinGap, a.h + 2 * kJoinGap},
                        b);
    };
    auto joinNear = [&] {
        // A joined box is larger and may now reach one it was tested against before, so passes go
        // on until one joins nothing. Each join removes an area, which makes this end.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < merged.size(); ++i)
                for (std::size_t j = i + 1; j < merged.size();) {
                    if (near(merged[i], merged[j])) {
                        merged[i] = Union(merged[i], merged[j]);
                        // The last area fills the hole, and j stays put so that this one is tested
                        // too.
                        merged[j] = merged.back();
                        merged.pop_back();
                        joined = true;
                    } else {
                        ++j;
                    }
                }
        }
    };
    joinNear();
    // Too many: join the pair that grows least, until few enough.
    while (merged.size() > kMostAreas) {
        std::size_t bi = 0, bj = 1;
        // -1 can stand for "none yet" because joinNear leaves no overlapping pairs, and without
        // overlap the growth can't be negative.
        long best = -1;
        for (std::size_t i = 0; i < merged.size(); ++i)
            for (std::size_t j = i + 1; j < merged.size(); ++j) {
                // The extra pixels a join would draw: 10 by 10 areas at (0, 0) and (100, 0) cost
                // 1100 - 200 = 900, but with the second at (100, 100) it is 12100 - 200 = 11900.
                const long growth =
                    Area(Union(merged[i], merged[j])) - Area(merged[i]) - Area(merged[j]);
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        merged[bi] = Union(merged[bi], merged[bj]);
        // bi is below bj, so erasing bj doesn't shift the joined area.
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(bj));
        // The joined box may reach another.
        joinNear();
    }
    return merged;
}

}  // namespace engine
