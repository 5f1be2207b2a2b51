/*
 * Probes for an X server and, before Qt chooses its platform plugin, may set QT_QPA_PLATFORM to
 * the answer PlatformChoice gives for the current session's environment. Reachable opens one
 * short-lived connection. PreferX11 opens it only when an X11 answer is possible at all.
 */
#include "gui/platform/X11Session.h"

#include "desktop/PlatformChoice.h"

#include <QByteArray>
#include <QString>
#include <cstdlib>

#ifdef DAYBROOK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace daybrook {

bool X11Session::Reachable()
{
#ifdef DAYBROOK_HAVE_XCB
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    // xcb_connect returns a connection object even when it fails, so the error is read from that
    // object, and the object is disconnected in both cases.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
#else
    return false;
#endif
}

void X11Session::PreferX11()
{
    SessionEnvironment session;
    session.qtPlatform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    session.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
    session.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE").toStdString();
    // Only worth a connection when the rest would ask for X11.
    session.xServerReachable = true;
    if (PlatformChoice::Preferred(session).empty())
        return;
    // Now the real answer, so that an unreachable server can turn the choice back to nothing.
    session.xServerReachable = Reachable();
    const std::string platform = PlatformChoice::Preferred(session);
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
}

} // namespace daybrook
