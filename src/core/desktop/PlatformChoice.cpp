/*
 * Asks for Qt's X11 platform only in a Wayland session with a reachable X server and no platform
 * set by the user.
 */
#include "desktop/PlatformChoice.h"

namespace daybrook {

std::string PlatformChoice::Preferred(const SessionEnvironment& session)
{
    if (!session.qtPlatform.empty() || !session.xServerReachable)
        return {};
    const bool wayland = !session.waylandDisplay.empty() || session.sessionType == "wayland";
    return wayland ? "xcb" : std::string();
}

} // namespace daybrook
