/*
 * Passes colour and offset changes to SetAndRepaint, and bumps the UI revision when the component
 * is enabled or disabled.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/UiRevision.h"

namespace engine {

void Shadow::SetEffectColor(Color color) {
    SetAndRepaint(color_, color);
}
void Shadow::SetEffectDistance(Vec2 distance) {
    SetAndRepaint(distance_, distance);
}
void Shadow::OnEnable() {
    UiRevision::Bump();
}
void Shadow::OnDisable() {
    UiRevision::Bump();
}

}  // namespace engine
