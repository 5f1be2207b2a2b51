// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/NotificationBus.h"

#include "gui/platform/DesktopNotification.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>

namespace daybrook::test {

namespace {
const QString kServiceConnection = QStringLiteral("fake-notifications");
} // namespace

NotificationBus::NotificationBus(DesktopNotification& notifications)
    : m_notifications(notifications)
{
    // The bus runs for as long as cat does: the shell prints the bus address as its first line and
    // then becomes cat, which ends when the destructor closes its input, and dbus-run-session then
    // takes the bus down.
    m_bus.start(QStringLiteral("dbus-run-session"),
                {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat")});
    // If the bus does not start or print within 5 s each, the address stays empty and
    // notifications keeps its own bus.
    if (m_bus.waitForStarted(5000) && m_bus.waitForReadyRead(5000))
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    if (!m_address.isEmpty())
        m_notifications.UseBus(m_address);
}

NotificationBus::~NotificationBus()
{
    // Notifications is turned away from the bus before the bus is ended.
    m_notifications.UseBus({});
    QDBusConnection::disconnectFromBus(kServiceConnection);
    m_bus.closeWriteChannel();
    if (!m_bus.waitForFinished(5000))
        m_bus.kill();
}

bool NotificationBus::StartService(bool withActions)
{
    m_service.withActions = withActions;
    // The named connection kServiceConnection is kept after this method returns, so InvokeAction
    // can send on it and the destructor can drop it.
    QDBusConnection service = QDBusConnection::connectToBus(m_address, kServiceConnection);
    return service.isConnected() &&
           service.registerVirtualObject(QString::fromLatin1(DesktopNotification::kPath),
                                         &m_service) &&
           service.registerService(QString::fromLatin1(DesktopNotification::kService));
}

bool NotificationBus::Service::handleMessage(const QDBusMessage& message,
                                             const QDBusConnection& connection)
{
    const QList<QVariant> args = message.arguments();
    if (message.member() == QLatin1String("GetCapabilities")) {
        QStringList capabilities{QStringLiteral("body")};
        if (withActions)
            capabilities << QStringLiteral("actions");
        connection.send(message.createReply(capabilities));
        return true;
    }
    if (message.member() == QLatin1String("CloseNotification") && args.size() == 1) {
        closed.push_back(args[0].toUInt());
        connection.send(message.createReply());
        return true;
    }
    // Notify's eight arguments are read by position: 0 app, 3 summary, 4 body, 5 actions, 6 hints,
    // 7 timeout.
    if (message.member() != QLatin1String("Notify") || args.size() != 8)
        return false;
    // Ids count the notes from 1: the third Notify is answered with id 3.
    const uint id = uint(notes.size() + 1);
    notes.push_back({args[0].toString(), args[3].toString(), args[4].toString(), args[7].toInt(),
                     args[5].toStringList(), qdbus_cast<QVariantMap>(args[6]), id});
    connection.send(message.createReply(QVariant::fromValue(id)));
    return true;
}

void NotificationBus::InvokeAction(uint id, const QString& action)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(DesktopNotification::kPath),
        QString::fromLatin1(DesktopNotification::kService), QStringLiteral("ActionInvoked"));
    signal << id << action;
    // The signal goes out on the service's own connection, so it comes from the sender that owns
    // the service name.
    QDBusConnection(kServiceConnection).send(signal);
}

} // namespace daybrook::test
