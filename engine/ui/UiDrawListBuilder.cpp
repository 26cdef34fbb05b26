/*
 * Walks the UI tree and writes its draw items in painting order. Build first lets UiLayout settle
 * the rects and return a key for the visible state, and walks only if that key is new. DrawVisitor
 * adds a node's items and opens a clip on entering, then closes it on leaving, so the children's
 * items fall in between.
 */
#include "engine/ui/UiDrawListBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

Color TintOf(const UiNode& node) {
    const auto* button = node.parts->button;
    return button ? button->CurrentTint() : Color::White();
}

class DrawVisitor final : public UiVisitor {
public:
    explicit DrawVisitor(std::vector<DrawItem>& out) : out_(out) {}

    bool Enter(const UiNode& node) override {
        if (node.alpha <= 0.0f) return false;
        const Color tint = TintOf(node);
        const auto& graphics = node.parts->graphics;
        if (!graphics.empty()) {
            for (const Shadow* shadow : node.parts->shadows) {
                if (!shadow->enabled()) continue;
                const Vec2 d = shadow->effectDistance();
                // Rects run bottom-up while the offset is in window pixels, so y changes sign: a
                // distance of (2, -3) at world scale 2 becomes (4, 6).
                GraphicPaint paint{tint,
                                   shadow->effectColor(),
                                   {d.x * node.world.ScaleX(), -d.y * node.world.ScaleY()}};
                for (Graphic* graphic : graphics) {
                    if (graphic->enabled()) graphic->AppendDrawItems(node, paint, out_);
                }
            }
            const GraphicPaint own{tint, std::nullopt, {}};
            for (Graphic* graphic : graphics) {
                if (graphic->enabled()) graphic->AppendDrawItems(node, own, out_);
            }
        }
        // Pushed after the object's own graphics, so a scroll view's background is not cut by its
        // own clip while its children are.
        if (Clips(node)) out_.push_back(ClipPush{UiWalker::WindowBox(node)});
        return true;
    }

    void Leave(const UiNode& node) override {
        // Must rest on the same test as the push in Enter, or pushes and pops no longer pair up.
        if (Clips(node)) out_.push_back(ClipPop{});
    }

private:
    static bool Clips(const UiNode& node) {
        const auto* scroll = node.parts->scroll;
        return node.rect != nullptr && scroll != nullptr && scroll->enabled();
    }

    std::vector<DrawItem>& out_;
};

}  // namespace

std::optional<Color> DrawnColor(GameObject& object) {
    const auto node = UiWalker::NodeOf(object);
    if (!node) return std::nullopt;
    for (const Graphic* graphic : node->parts->graphics) {
        if (graphic->enabled())
            return PaintedColor(graphic->color(), GraphicPaint{TintOf(*node), std::nullopt, {}},
                                node->alpha);
    }
    return std::nullopt;
}

bool UiDrawListBuilder::Build(DrawList& list) {
    const std::uint64_t key = UiLayout::Ensure();
    // The flag is needed beside the key: it forces the first build and the one after Invalidate,
    // when the key may be unchanged.
    if (built_ && key == lastKey_) return false;
    list.items.clear();
    DrawVisitor visitor(list.items);
    UiWalker::Walk(visitor);
    ++list.revision;
    lastKey_ = key;
    built_ = true;
    return true;
}

}  // namespace engine
