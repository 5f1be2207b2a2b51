// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

namespace daybrook {

// The notifications Daybrook sent with actions, by the id the service gave them, and the bus
// signals that report a click on one (ActionInvoked) or its end (NotificationClosed).
class NotificationActions : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QString& action)>;

    explicit NotificationActions(QObject* parent = nullptr) : QObject(parent) {}

    // Listens to the signals of the notification service on bus (once per connection). Done
    // before a notification is sent, so that a click coming right after the service's answer is
    // not missed while the bus is still being told what to pass on.
    void Listen(QDBusConnection bus);
    // Listens on bus and calls handler when the notification id reports an action. The
    // notification is closed after its first action.
    void Add(QDBusConnection bus, uint id, Handler handler);
    // Forgets every notification (the bus went away).
    void Clear();

private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnClosed(uint id, uint reason);

private:
    struct Sent {
        Handler handler;
        QString connection;
    };
    std::map<uint, Sent> m_sent;
    QStringList m_listening; // connection names whose signals reach the slots
};

} // namespace daybrook
