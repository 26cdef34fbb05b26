/*
 * Fills UI components from the fields of a template and ties each reader to the name templates use
 * for it. A reader starts from the component's present values and goes through its public setters,
 * so absent fields leave the component as it was and the setters' own clamping and change checks
 * still apply. Settings that share one setter are read first and handed over together.
 * RegisterUiComponents at the end makes the connection with ComponentRegistry.
 */
#include "engine/ui/UiComponentReaders.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/HoldRepeat.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

// Image and Text both call this first for the fields they share through their Graphic base.
void ReadGraphic(Graphic& graphic, const FieldReader& f) {
    Color color = graphic.color();
    if (f.Read("color", color)) graphic.SetColor(color);
    bool target = graphic.raycastTarget();
    if (f.Read("raycastTarget", target)) graphic.SetRaycastTarget(target);
}

void ReadCanvas(Canvas& canvas, const FieldReader& f) {
    int order = canvas.sortOrder();
    if (f.Read("sortOrder", order)) canvas.SetSortOrder(order);
    Vec2 reference = canvas.referenceResolution();
    if (f.Read("referenceResolution", reference)) canvas.SetReferenceResolution(reference);
}

void ReadCanvasGroup(CanvasGroup& group, const FieldReader& f) {
    float alpha = group.alpha();
    if (f.Read("alpha", alpha)) group.SetAlpha(alpha);
    bool interactable = group.interactable();
    if (f.Read("interactable", interactable)) group.SetInteractable(interactable);
    bool blocks = group.blocksRaycasts();
    if (f.Read("blocksRaycasts", blocks)) group.SetBlocksRaycasts(blocks);
}

void ReadImage(UiImage& image, const FieldReader& f) {
    ReadGraphic(image, f);
    std::string sprite;
    // An empty name is passed over without a warning and leaves the sprite alone. An unknown name
    // is warned about, and by then SetSpriteByName has cleared the sprite, so the image draws as a
    // plain rectangle in its colour.
    if (f.Read("sprite", sprite) && !sprite.empty() && !image.SetSpriteByName(sprite)) {
        f.Warn("sprite", "names no sprite: " + sprite);
    }
    bool filled = image.filled();
    if (f.Read("filled", filled)) image.SetFilled(filled);
    auto method = image.fillMethod();
    auto origin = image.fillOrigin();
    f.ReadEnum("fillMethod", method,
               {{"Horizontal", UiImage::FillMethod::Horizontal},
                {"Vertical", UiImage::FillMethod::Vertical}});
    f.ReadEnum("fillOrigin", origin,
               {{"Start", UiImage::FillOrigin::Start}, {"End", UiImage::FillOrigin::End}});
    // The origin is passed explicitly because the setter's default is Start: a template that gives
    // only fillMethod would otherwise reset an origin of End. Reading both into locals first keeps
    // whichever one the template leaves out.
    image.SetFillMethod(method, origin);
    float amount = image.fillAmount();
    // The setter clamps to 0..1, so 1.5 in a template becomes 1. The amount shows only when the
    // image is also filled.
    if (f.Read("fillAmount", amount)) image.SetFillAmount(amount);
    bool preserve = image.preserveAspect();
    if (f.Read("preserveAspect", preserve)) image.SetPreserveAspect(preserve);
}

void ReadText(Text& text, const FieldReader& f) {
    ReadGraphic(text, f);
    std::string content;
    if (f.Read("text", content)) text.SetText(std::move(content));
    float size = text.fontSize();
    if (f.Read("fontSize", size)) text.SetFontSize(size);
    HAlign h = text.horizontalAlignment();
    VAlign v = text.verticalAlignment();
    f.ReadEnum("align", h,
               {{"Left", HAlign::Left}, {"Center", HAlign::Center}, {"Right", HAlign::Right}});
    f.ReadEnum("valign", v,
               {{"Top", VAlign::Top}, {"Middle", VAlign::Middle}, {"Bottom", VAlign::Bottom}});
    // Runs even when the template names neither alignment; the setter then sees equal values and
    // neither drops the layout nor bumps a revision.
    text.SetAlignment(h, v);
    bool wrap = text.wrap();
    if (f.Read("wrap", wrap)) text.SetWrap(wrap);
    float spacing = text.lineSpacing();
    if (f.Read("lineSpacing", spacing)) text.SetLineSpacing(spacing);
    bool rich = text.richText();
    if (f.Read("richText", rich)) text.SetRichText(rich);
}

void ReadShadow(Shadow& shadow, const FieldReader& f) {
    Color color = shadow.effectColor();
    // In a shadow's fields this key is the effect colour, which replaces the graphic's own colour
    // when the shadow is drawn.
    if (f.Read("color", color)) shadow.SetEffectColor(color);
    Vec2 distance = shadow.effectDistance();
    if (f.Read("distance", distance)) shadow.SetEffectDistance(distance);
}

void ReadButton(Button& button, const FieldReader& f) {
    bool interactable = button.interactable();
    if (f.Read("interactable", interactable)) button.SetInteractable(interactable);
    // No starting value is needed, since the tint is handed on only after a successful read;
    // without the field the button keeps the one it has.
    Color tint;
    if (f.Read("disabledTint", tint)) button.SetDisabledTint(tint);
}

void ReadScrollRect(ScrollRect& scroll, const FieldReader& f) {
    std::string content;
    // The path is stored as text and nothing is looked up here, so the reader does not need the
    // content object to exist yet. The indicator path below is treated the same way.
    if (f.Read("content", content)) scroll.SetContentPath(std::move(content));
    bool horizontal = scroll.horizontal();
    bool vertical = scroll.vertical();
    f.Read("horizontal", horizontal);
    f.Read("vertical", vertical);
    // One call sets both axes, so a template with only "horizontal": false still passes on the
    // present vertical flag.
    scroll.SetAxes(horizontal, vertical);
    float step = scroll.wheelStep();
    if (f.Read("wheelStep", step)) scroll.SetWheelStep(step);
    std::string indicator;
    if (f.Read("indicator", indicator)) scroll.SetIndicatorPath(std::move(indicator));
}

void ReadLayoutGroup(LinearLayoutGroup& group, const FieldReader& f) {
    if (auto it = f.fields().find("padding"); it != f.fields().end()) {
        // The shape and the element types are checked before the conversions, because get<float>
        // on a string or an object would throw. A valid [10, 20, 5, 8] means left 10, right 20,
        // top 5 and bottom 8; anything else is warned about and leaves the padding as it was,
        // while the fields after it are still read.
        if (it->is_array() && it->size() == 4 &&
            std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number(); })) {
            group.SetPadding({(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                              (*it)[3].get<float>()});
        } else {
            f.Warn("padding", "must be [left, right, top, bottom]");
        }
    }
    float spacing = group.settings().spacing;
    if (f.Read("spacing", spacing)) group.SetSpacing(spacing);
    ChildAlignment alignment = group.settings().childAlignment;
    f.ReadEnum("childAlignment", alignment,
               {{"UpperLeft", ChildAlignment::UpperLeft},
                {"UpperCenter", ChildAlignment::UpperCenter},
                {"UpperRight", ChildAlignment::UpperRight},
                {"MiddleLeft", ChildAlignment::MiddleLeft},
                {"MiddleCenter", ChildAlignment::MiddleCenter},
                {"MiddleRight", ChildAlignment::MiddleRight},
                {"LowerLeft", ChildAlignment::LowerLeft},
                {"LowerCenter", ChildAlignment::LowerCenter},
                {"LowerRight", ChildAlignment::LowerRight}});
    group.SetChildAlignment(alignment);
    bool width = group.settings().controlChildWidth;
    bool height = group.settings().controlChildHeight;
    f.Read("controlChildWidth", width);
    f.Read("controlChildHeight", height);
    // Both flags are stored whatever the group's axis, but the layout uses only the one along that
    // axis: width for a horizontal group, height for a vertical one.
    group.SetControlChildSize(width, height);
}

void ReadFitter(ContentSizeFitter& fitter, const FieldReader& f) {
    using Fit = ContentSizeFitter::Fit;
    Fit h = fitter.horizontalFit();
    Fit v = fitter.verticalFit();
    f.ReadEnum("horizontalFit", h,
               {{"Unconstrained", Fit::Unconstrained}, {"PreferredSize", Fit::PreferredSize}});
    f.ReadEnum("verticalFit", v,
               {{"Unconstrained", Fit::Unconstrained}, {"PreferredSize", Fit::PreferredSize}});
    // Each axis keeps its present fit unless its field is given, so a template can fit the height
    // alone and leave the width free.
    fitter.SetFit(h, v);
}

}  // namespace

// The strings are the names templates write, so changing one breaks the templates that use it.
// They need not match the class: UiImage is registered as "Image".
void RegisterUiComponents() {
    ComponentRegistry::Register<Canvas>("Canvas", ReadCanvas);
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", ReadCanvasGroup);
    ComponentRegistry::Register<UiImage>("Image", ReadImage);
    ComponentRegistry::Register<Text>("Text", ReadText);
    ComponentRegistry::Register<Shadow>("Shadow", ReadShadow);
    ComponentRegistry::Register<Button>("Button", ReadButton);
    ComponentRegistry::Register<HoldRepeat>("HoldRepeat", HoldRepeat::Read);
    ComponentRegistry::Register<ScrollRect>("ScrollRect", ReadScrollRect);
    // One reader serves both group classes through their common base; the lambdas give each
    // registration a reader that takes its own concrete type.
    ComponentRegistry::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup",
        [](VerticalLayoutGroup& g, const FieldReader& f) { ReadLayoutGroup(g, f); });
    ComponentRegistry::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        [](HorizontalLayoutGroup& g, const FieldReader& f) { ReadLayoutGroup(g, f); });
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter", ReadFitter);
}

}  // namespace engine
