#pragma once

#include <QString>

namespace daybrook {

// The desktop's notification service (org.freedesktop.Notifications on the session bus): where
// a balloon goes when there is no tray to show it.
class DesktopNotification {
public:
    // Whether the service runs or the bus can start it.
    static bool Available();
    // Sends a notification and returns at once; false when there is no bus to send it on.
    static bool Show(const QString& title, const QString& text, int timeoutMs);

    // The bus to talk to, by address (tests start a private one); empty: the session bus.
    static void UseBus(const QString& address);

    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
};

} // namespace daybrook
