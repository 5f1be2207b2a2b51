#pragma once

#include <QDBusVirtualObject>
#include <QProcess>
#include <QString>
#include <vector>

namespace daybrook::test {

// A private session bus (dbus-run-session) that DesktopNotification talks to while this object
// lives, optionally with a stand-in for the desktop's notification service that records what
// it is sent. Without the service on it, the bus has no notifications to offer.
class NotificationBus {
public:
    struct Note {
        QString app;
        QString summary;
        QString body;
        int timeoutMs;
    };

    NotificationBus();
    ~NotificationBus();

    // Empty when dbus-run-session could not start a bus.
    const QString& Address() const { return m_address; }

    // Puts the stand-in service on the bus.
    bool StartService();

    const std::vector<Note>& Notes() const { return m_service.notes; }

private:
    class Service : public QDBusVirtualObject {
    public:
        std::vector<Note> notes;

        QString introspect(const QString&) const override { return {}; }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    };

    QProcess m_bus;
    QString m_address;
    Service m_service;
};

} // namespace daybrook::test
