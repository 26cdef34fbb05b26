/*
 * Keeps three counters that start at 1, so a reader whose remembered value starts at 0, as the
 * layout pass's does, finds a change at first look.
 */
#include "engine/ui/UiRevision.h"

namespace engine {
namespace {
std::uint64_t revision = 1;
std::uint64_t layoutRevision = 1;
std::uint64_t hitRevision = 1;
}  // namespace

std::uint64_t UiRevision::Current() {
    return revision;
}
std::uint64_t UiRevision::Layout() {
    return layoutRevision;
}
std::uint64_t UiRevision::Hits() {
    return hitRevision;
}
void UiRevision::Bump() {
    ++revision;
    ++layoutRevision;
}
void UiRevision::BumpPaint() {
    ++revision;
}
void UiRevision::BumpHits() {
    ++revision;
    ++hitRevision;
}

}  // namespace engine
