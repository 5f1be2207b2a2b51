#pragma once

#include <string>

namespace daybrook {

// The session Daybrook runs in, as the environment describes it.
struct SessionEnvironment {
    std::string qtPlatform;     // QT_QPA_PLATFORM: the user's own choice
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string sessionType;    // XDG_SESSION_TYPE
    bool xServerReachable = false;
};

// Placing the desklet and grabbing hot keys need X11. In a Wayland session with XWayland,
// Daybrook asks Qt for its X11 platform unless the user has chosen a platform.
class PlatformChoice {
public:
    // "xcb" when Daybrook should ask for X11, else empty (Qt's own choice stands).
    static std::string Preferred(const SessionEnvironment& session);
};

} // namespace daybrook
