// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/DesktopNotification.h"

#include "base/AppLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace daybrook {

namespace {

QDBusMessage NotifyCall(const QString& title, const QString& text, const QStringList& actions,
                        const QVariantMap& hints, int timeoutMs)
{
    // The Notify arguments are the app name, replaces id 0 for a new notification, icon name,
    // summary, body, actions, hints and expire timeout in ms, in the order the freedesktop
    // notification specification gives them.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(DesktopNotification::kService),
        QString::fromLatin1(DesktopNotification::kPath),
        QString::fromLatin1(DesktopNotification::kService),
        QStringLiteral("Notify")); // the method's name on the bus, never translated
    call << QStringLiteral("Daybrook") << 0u << QStringLiteral("dialog-information") << title
         << text << actions << hints << timeoutMs;
    return call;
}

} // namespace

// The object's address in hex makes the connection name unique per instance, so two instances on
// private buses never share one named connection.
DesktopNotification::DesktopNotification()
    : m_busName(
          QStringLiteral("daybrook-notifications-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
}

DesktopNotification::~DesktopNotification()
{
    // This disconnects any private connection before the object goes.
    UseBus({});
}

void DesktopNotification::UseBus(const QString& address)
{
    // Only a private bus is opened under m_busName; the session bus is never disconnected here.
    if (!m_address.isEmpty())
        QDBusConnection::disconnectFromBus(m_busName);
    // Sent notifications and pending calls belong to the old bus, so they are dropped with it.
    m_sent.Clear();
    m_address = address;
}

QDBusConnection DesktopNotification::Bus()
{
    if (m_address.isEmpty())
        return QDBusConnection::sessionBus();
    // The named connection is reused while it is up and reopened when it is not.
    QDBusConnection bus(m_busName);
    if (!bus.isConnected())
        bus = QDBusConnection::connectToBus(m_address, m_busName);
    return bus;
}

bool DesktopNotification::Available()
{
    QDBusConnection bus = Bus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString service = QString::fromLatin1(kService);
    // Both checks are blocking calls on the bus.
    if (bus.interface()->isServiceRegistered(service).value())
        return true;
    // Most notification daemons are started by the bus on the first call.
    return bus.interface()->activatableServiceNames().value().contains(service);
}

bool DesktopNotification::Show(const QString& title, const QString& text, int timeoutMs)
{
    QDBusConnection bus = Bus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage call = NotifyCall(title, text, {}, {}, timeoutMs);
    // The answer is only of interest when it is an error, for the log.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), &m_sent);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* done) {
            const QDBusPendingReply<uint> reply = *done;
            if (reply.isError()) {
                Log("DesktopNotification::Show()", reply.error().message().toStdString());
            }
            done->deleteLater();
        });
    return true;
}

bool DesktopNotification::Send(const Request& request)
{
    QDBusConnection bus = Bus();
    if (!bus.isConnected())
        return false;
    // The service is asked what it can do first, without waiting on the gui thread: a service
    // in this very process (or a slow one) answers through the event loop.
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kService),
        QStringLiteral("GetCapabilities"));
    auto* asking = new QDBusPendingCallWatcher(bus.asyncCall(ask, kCapabilitiesTimeoutMs), &m_sent);
    QObject::connect(asking, &QDBusPendingCallWatcher::finished, asking,
                     [this, bus, request](QDBusPendingCallWatcher* answered) {
                         const QDBusPendingReply<QStringList> capabilities = *answered;
                         answered->deleteLater();
                         // An error or timeout from GetCapabilities counts as no actions, so the
                         // notification still goes out as a plain one.
                         const bool withActions =
                             !capabilities.isError() &&
                             capabilities.value().contains(QStringLiteral("actions"));
                         Notify(bus, request, withActions);
                     });
    return true;
}

void DesktopNotification::Notify(QDBusConnection bus, const Request& request, bool withActions)
{
    QStringList actions;
    if (withActions) {
        // Actions go out as a flat list of key, label pairs.
        for (const Action& action : request.actions)
            actions << action.key << action.label;
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("daybrook"));
    hints.insert(QStringLiteral("urgency"),
                 QVariant::fromValue(static_cast<uchar>(request.critical ? 2 : 1)));
    const QDBusMessage call =
        NotifyCall(request.title, request.text, actions, hints, request.timeoutMs);
    // Clicks need watching only when actions are actually sent and there is a callback to give
    // them to.
    const bool listen = !actions.isEmpty() && request.onAction;
    // Listening starts before the Notify call goes out.
    if (listen)
        m_sent.Listen(bus);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), &m_sent);
    // Copying the callback keeps the lambda from holding the whole request.
    const auto onAction = request.onAction;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [this, bus, listen, onAction](QDBusPendingCallWatcher* done) {
                         const QDBusPendingReply<uint> reply = *done;
                         if (reply.isError())
                             Log("DesktopNotification::Send()",
                                 reply.error().message().toStdString());
                         else if (listen)
                             m_sent.Add(bus, reply.value(), onAction);
                         done->deleteLater();
                     });
}

} // namespace daybrook
