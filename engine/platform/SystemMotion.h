#pragma once
// Whether the system asks for less motion: in the browser, the page's
// prefers-reduced-motion media query; on the desktop, no (the game's own setting decides).
namespace engine {

bool SystemPrefersReducedMotion();

}  // namespace engine
