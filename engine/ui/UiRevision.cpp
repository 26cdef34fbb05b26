#include "engine/ui/UiRevision.h"

namespace engine {
namespace {
std::uint64_t revision = 1;
}

std::uint64_t UiRevision::Current() {
    return revision;
}
void UiRevision::Bump() {
    ++revision;
}

}  // namespace engine
