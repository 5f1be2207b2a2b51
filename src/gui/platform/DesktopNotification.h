// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/platform/NotificationActions.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace daybrook {

// The desktop's notification service (org.freedesktop.Notifications on the session bus): where
// a balloon goes when there is no tray to show it, and where alarms go with their actions. The
// program makes one and hands it out with the desktop's other services.
class DesktopNotification {
public:
    DesktopNotification();
    ~DesktopNotification();
    DesktopNotification(const DesktopNotification&) = delete;
    DesktopNotification& operator=(const DesktopNotification&) = delete;

    // Whether the service runs or the bus can start it.
    bool Available();
    // Sends a notification and returns at once; false when there is no bus to send it on.
    bool Show(const QString& title, const QString& text, int timeoutMs);

    struct Action {
        QString key; // "default" is a click on the notification itself
        QString label;
    };
    struct Request {
        QString title;
        QString text;
        // Sent only when the service offers "actions"; else the notification is a plain one.
        std::vector<Action> actions;
        // Critical notifications stay until the user acts on them.
        bool critical = false;
        int timeoutMs = -1; // -1: the service decides, 0: never expires
        // Called on the gui thread with the key of the action the user chose.
        std::function<void(const QString& action)> onAction;
    };
    // Sends the notification with the hint desktop-entry "daybrook" (and no sound hint:
    // Daybrook plays its own sounds), with its actions when the service's capabilities include
    // "actions", and returns at once; false when there is no bus.
    bool Send(const Request& request);

    // The bus to talk to, by address (tests start a private one); empty: the session bus.
    void UseBus(const QString& address);

    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    // How long an alarm waits for the service to name its capabilities.
    static constexpr int kCapabilitiesTimeoutMs = 1000;

private:
    QDBusConnection Bus();
    void Notify(QDBusConnection bus, const Request& request, bool withActions);

    // The name of this object's connection to a private bus.
    QString m_busName;
    QString m_address;
    // The notifications sent with actions, waiting for the user's click; also the parent of the
    // calls still waiting for an answer, which go with this object.
    NotificationActions m_sent;
};

} // namespace daybrook
