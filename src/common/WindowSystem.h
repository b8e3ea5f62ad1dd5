#pragma once
// Whether a program with windows can show them, so that one started without a display says how to run it
// instead of being aborted by the window system.
#include <QString>

namespace kelvo {

// True when the chosen Qt platform needs no display (offscreen, minimal, vnc, eglfs ...) or the display the
// platform needs is named in the environment (DISPLAY for X11, WAYLAND_DISPLAY for Wayland; either when no
// platform is chosen).
bool WindowSystemAvailable();

} // namespace kelvo
