#pragma once
// Leak checking skips what is allocated on this thread while a guard lives. For the display
// libraries (D-Bus, Mesa), which keep allocations made at start-up until the process ends.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace testsupport {

class IgnoreLeaks {
public:
#if defined(__SANITIZE_ADDRESS__)
    IgnoreLeaks() {
        __lsan_disable();
    }
    ~IgnoreLeaks() {
        __lsan_enable();
    }
#else
    IgnoreLeaks() {}
    ~IgnoreLeaks() {}
#endif
    IgnoreLeaks(const IgnoreLeaks&) = delete;
    IgnoreLeaks& operator=(const IgnoreLeaks&) = delete;
};

}  // namespace testsupport
