// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class QDBusMessage;

namespace daybrook {

// Global hot keys where the desktop keeps them itself (Wayland desktops), through the desktop
// portal's GlobalShortcuts interface: Daybrook binds its actions to a session of the portal,
// each with a description and the stored key as the preferred trigger; the user confirms or
// changes the keys in the desktop's shortcut settings, and the portal reports a pressed
// shortcut by the id it was bound under.
//
// Everything is asynchronous: nothing waits for the portal, which may ask the user first.
class ShortcutsPortal : public QObject {
    Q_OBJECT

public:
    struct Shortcut {
        QString id;
        QString description;
        QString preferredTrigger; // "CTRL+SHIFT+F5"; empty: none suggested

        bool operator==(const Shortcut&) const = default;
    };

    // Asks the portal whether it offers global shortcuts (availableChanged answers).
    explicit ShortcutsPortal(QObject* parent = nullptr);
    // Closes the session, so the desktop drops the shortcuts.
    ~ShortcutsPortal() override;

    // True once the portal has answered that it offers global shortcuts.
    bool Available() const { return m_available; }

    // Binds the shortcuts (kept until the portal has answered). A session binds only once, so
    // other shortcuts than the bound ones close it and bind them to a new one; the same ones
    // are kept as they are. Activations are reported again after Suspend.
    void Bind(const std::vector<Shortcut>& shortcuts);
    // Activations are not reported until the next Bind (while the Hot Keys page is open).
    void Suspend();

    // Tests point the portal at a bus of their own; nothing means the session bus, an empty
    // address no bus at all (the portal is then unavailable).
    static void UseBus(std::optional<QString> address);

signals:
    void availableChanged(bool available);
    // The portal confirmed the shortcuts of a Bind (the keys the desktop gave them are in the
    // log).
    void bound();
    // The user pressed the shortcut bound under id.
    void activated(const QString& id);

private slots:
    void OnResponse(const QDBusMessage& message);
    void OnActivated(const QDBusMessage& message);

private:
    enum class Waiting { Nothing, Session, Binding };

    // Binds what is wanted once nothing is waiting for the portal: a new session for other
    // shortcuts than the bound ones.
    void Advance();
    void BindToSession();
    void CloseSession();
    // Calls method of the portal with a request token, listening for its Response first.
    void CallWithRequest(const QString& method, QList<QVariant> arguments, const QString& token,
                         Waiting what);
    void ListenForResponse(const QString& requestPath);

    QDBusConnection m_bus;
    bool m_available = false;
    bool m_suspended = false;
    Waiting m_waiting = Waiting::Nothing;
    QString m_requestPath;
    QString m_session;
    std::optional<std::vector<Shortcut>> m_wanted; // to bind once the portal can
    std::vector<Shortcut> m_sent;                  // bound or being bound to m_session
    int m_requests = 0;
};

} // namespace daybrook
