#include "engine/core/Routine.h"

#include <utility>

namespace engine {
namespace detail {
namespace {
std::uint64_t lastRoutineId = 0;
}  // namespace

RoutinePromise::RoutinePromise() : id(++lastRoutineId) {}

}  // namespace detail

Routine::Routine(Routine&& other) noexcept : coro_(std::exchange(other.coro_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (coro_) coro_.destroy();
        coro_ = std::exchange(other.coro_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (coro_) coro_.destroy();
}

RoutineHandle Routine::Handle() const {
    return coro_ ? RoutineHandle{coro_.promise().id} : RoutineHandle{};
}

detail::RoutineCoro Routine::Release() {
    return std::exchange(coro_, {});
}

namespace {

// Index of the bracket that opens the group closed at `close`, scanning backwards; npos if none.
std::size_t MatchingOpen(std::string_view text, std::size_t close, char open, char shut) {
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (text[i] == shut) ++depth;
        if (text[i] == open && --depth == 0) return i;
    }
    return std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string RoutineNameFromCall(std::string_view callText) {
    // The routine comes from the outermost call: the argument list that closes the text.
    std::string_view name = Trimmed(callText);
    if (!name.empty() && name.back() == ')') {
        const std::size_t open = MatchingOpen(name, name.size() - 1, '(', ')');
        if (open != std::string_view::npos) name = Trimmed(name.substr(0, open));
    }
    // Template arguments are not part of the method's name.
    if (!name.empty() && name.back() == '>') {
        const std::size_t open = MatchingOpen(name, name.size() - 1, '<', '>');
        if (open != std::string_view::npos) name = Trimmed(name.substr(0, open));
    }
    const std::size_t lastSeparator = name.find_last_of(".>: ");
    if (lastSeparator != std::string_view::npos) name.remove_prefix(lastSeparator + 1);
    return std::string(name);
}

}  // namespace engine
