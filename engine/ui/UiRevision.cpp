/*
 * Keeps two process-wide counters starting at 1; a repaint moves the first alone, so layout is not
 * run for it.
 */
#include "engine/ui/UiRevision.h"

namespace engine {
namespace {
std::uint64_t revision = 1;
std::uint64_t layoutRevision = 1;
}  // namespace

std::uint64_t UiRevision::Current() {
    return revision;
}
std::uint64_t UiRevision::Layout() {
    return layoutRevision;
}
void UiRevision::Bump() {
    ++revision;
    ++layoutRevision;
}
void UiRevision::BumpPaint() {
    ++revision;
}

}  // namespace engine
