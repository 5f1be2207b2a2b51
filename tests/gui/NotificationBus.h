// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDBusVirtualObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace daybrook {
class DesktopNotification;
}

namespace daybrook::test {

// A private session bus (dbus-run-session) that notifications talks to while this object
// lives, optionally with a stand-in for the desktop's notification service that records what
// it is sent and can click an action of a notification. Without the service on it, the bus has
// no notifications to offer.
class NotificationBus {
public:
    struct Note {
        QString app;
        QString summary;
        QString body;
        int timeoutMs;
        QStringList actions; // key, label, key, label, ...
        QVariantMap hints;
        uint id;
    };

    explicit NotificationBus(DesktopNotification& notifications);
    ~NotificationBus();

    // Empty when dbus-run-session could not start a bus.
    const QString& Address() const { return m_address; }

    // Puts the stand-in service on the bus; without actions it does not offer the "actions"
    // capability, as some notification services do not.
    bool StartService(bool withActions = true);

    const std::vector<Note>& Notes() const { return m_service.notes; }
    // The ids CloseNotification was called with.
    const std::vector<uint>& Closed() const { return m_service.closed; }
    // The user clicks the action of notification id (ActionInvoked).
    void InvokeAction(uint id, const QString& action);

private:
    class Service : public QDBusVirtualObject {
    public:
        std::vector<Note> notes;
        std::vector<uint> closed;
        bool withActions = true;

        QString introspect(const QString&) const override { return {}; }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    };

    DesktopNotification& m_notifications;
    QProcess m_bus;
    QString m_address;
    Service m_service;
};

} // namespace daybrook::test
