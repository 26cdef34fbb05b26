#pragma once
// Readable colours in test failure messages.
#include <ostream>

#include "engine/render/Color.h"

namespace engine {
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
