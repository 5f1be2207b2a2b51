// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/NotificationActions.h"

#include "gui/platform/DesktopNotification.h"

#include <QDBusMessage>

namespace daybrook {

void NotificationActions::Listen(QDBusConnection bus)
{
    // A connection is marked only when both signals were connected, so a failed attempt is tried
    // again on the next call.
    if (!m_listening.contains(bus.name())) {
        const QString service = QString::fromLatin1(DesktopNotification::kService);
        const QString path = QString::fromLatin1(DesktopNotification::kPath);
        const bool invoked = bus.connect(service, path, service, QStringLiteral("ActionInvoked"),
                                         this, SLOT(OnActionInvoked(uint, QString)));
        const bool closed =
            bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this,
                        SLOT(OnClosed(uint, uint)));
        if (invoked && closed)
            m_listening << bus.name();
    }
}

void NotificationActions::Add(QDBusConnection bus, uint id, Handler handler)
{
    Listen(bus);
    // A second Add for the same id replaces the first handler.
    m_sent[id] = {std::move(handler), bus.name()};
}

void NotificationActions::Clear()
{
    m_sent.clear();
    // Forgetting the connection names makes the next Listen connect the signals again, on whatever
    // bus it is given.
    m_listening.clear();
}

void NotificationActions::OnActionInvoked(uint id, const QString& action)
{
    const auto found = m_sent.find(id);
    // The signals report every notification of the service, so ids not sent here are ignored.
    if (found == m_sent.end())
        return;
    // The entry leaves the map before the handler runs, so a second ActionInvoked for the id finds
    // nothing, and the handler may call Add or Clear.
    const Sent sent = std::move(found->second);
    m_sent.erase(found);
    // A service that keeps a notification after a click ("resident") would leave it standing.
    QDBusMessage close = QDBusMessage::createMethodCall(
        QString::fromLatin1(DesktopNotification::kService),
        QString::fromLatin1(DesktopNotification::kPath),
        QString::fromLatin1(DesktopNotification::kService), QStringLiteral("CloseNotification"));
    close << id;
    QDBusConnection(sent.connection).send(close);
    if (sent.handler)
        sent.handler(action);
}

void NotificationActions::OnClosed(uint id, uint)
{
    m_sent.erase(id);
}

} // namespace daybrook
