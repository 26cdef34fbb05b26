#pragma once
// The layout pass over every canvas: root canvases take the window, rect transforms take their
// place inside their parents, content size fitters and layout groups size and place, and
// scroll views keep their content in view. It runs only when something that can move a rect
// changed: a UI setter (UiRevision::Layout; colours, alphas and fills move none) or the
// tree's shape, active flags or components (SceneChanges).
#include <cstdint>

namespace engine {

class UiLayout {
public:
    // Lays everything out if needed; returns the state key of the laid-out UI (it changes
    // whenever anything that is drawn may have changed).
    static std::uint64_t Ensure();
    // Lays out now, whatever changed (tests, after a window resize).
    static void Force();
    // Passes run since the process started (tests and benchmarks).
    static std::uint64_t Passes();
};

}  // namespace engine
