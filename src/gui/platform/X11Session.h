#pragma once

namespace daybrook {

// Whether Daybrook can reach an X server (a plain X11 session or XWayland).
class X11Session {
public:
    // Opens and closes one connection to $DISPLAY; false without DISPLAY or X11 support.
    static bool Reachable();
    // Before the application object exists: in a Wayland session with XWayland and no platform
    // chosen by the user, asks Qt for X11 so that the desklet and the hot keys work.
    static void PreferX11();
};

} // namespace daybrook
