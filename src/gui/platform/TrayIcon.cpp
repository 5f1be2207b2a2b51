// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/TrayIcon.h"

#include "gui/platform/ElidedText.h"
#include "gui/platform/TrayAvailability.h"
#include "gui/platform/WindowSystem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QMenu>
#include <QWidget>

namespace daybrook {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// Icons waiting for a tray: until one comes, Qt is not asked about trays at all.
int g_waiting = 0;

// Whether the desktop's tray takes StatusNotifierItems (KDE Plasma, GNOME's AppIndicator
// extension); Qt then puts the icon there, under Wayland and X11 alike.
bool StatusNotifierTray()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(kWatcherService).value();
}

} // namespace

TrayIcon::TrayIcon(QWidget& window, const TrayAvailability& availability, const QString& tooltip,
                   const QIcon& icon)
    : QObject(&window), m_window(window), m_availability(availability), m_menu(new QMenu(&window)),
      m_picture(icon), m_tooltip(tooltip), m_statusNotifier(StatusNotifierTray())
{
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    if (m_statusNotifier || WindowSystem::ProgramPlacesWindows()) {
        CreateIcon();
        return;
    }
    // On Wayland a StatusNotifierItem tray is the only kind, and Qt decides once per process
    // whether there is one: asked before the desktop's tray has started (Daybrook started at
    // login), it would never show the icon. So the icon waits for the tray.
    ++g_waiting;
    auto* watcher = new QDBusServiceWatcher(kWatcherService, QDBusConnection::sessionBus(),
                                            QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this, watcher] {
        watcher->deleteLater();
        if (m_icon)
            return;
        --g_waiting;
        m_statusNotifier = true;
        CreateIcon();
    });
}

TrayIcon::~TrayIcon()
{
    if (m_icon)
        m_icon->hide();
    else
        --g_waiting;
    delete m_menu;
}

void TrayIcon::CreateIcon()
{
    m_icon = new QSystemTrayIcon(m_picture, this);
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated);
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::messageClicked);
    SetTooltip(m_tooltip);
    if (!m_hidden)
        m_icon->show();
}

void TrayIcon::SetMenu(const QList<QAction*>& items, QAction* open)
{
    m_menu->clear();
    for (QAction* action : items) {
        if (!action)
            m_menu->addSeparator();
        else
            m_menu->addAction(action);
    }
    m_open = open;
    m_menu->setDefaultAction(open);
}

bool TrayIcon::IsCreated() const
{
    // A decided availability stands whether or not Qt's icon exists yet.
    return m_availability.Decided().value_or(m_icon && QSystemTrayIcon::isSystemTrayAvailable());
}

bool TrayIcon::IsShown() const
{
    return IsCreated() && !m_hidden;
}

void TrayIcon::Show()
{
    m_hidden = false;
    if (m_icon)
        m_icon->show();
}

void TrayIcon::Hide()
{
    m_hidden = true;
    if (m_icon)
        m_icon->hide();
}

void TrayIcon::SetIcon(const QIcon& icon)
{
    m_picture = icon;
    if (m_icon)
        m_icon->setIcon(icon);
}

void TrayIcon::SetTooltip(const QString& tooltip)
{
    // The limit counts characters; a cut never splits a letter from its combining marks.
    m_tooltip = tooltip;
    m_shownTooltip = LeftClusters(tooltip, TooltipLimit() - 1);
    if (m_icon)
        m_icon->setToolTip(m_shownTooltip);
}

QString TrayIcon::Tooltip() const
{
    return m_shownTooltip;
}

int TrayIcon::TooltipLimit()
{
    // While an icon waits for its tray, the one that comes takes messages.
    return g_waiting > 0 || QSystemTrayIcon::supportsMessages() ? 128 : 64;
}

bool TrayIcon::ShowBalloon(const QString& title, const QString& text)
{
    emit balloonRequested(title, text);
    if (!IsShown() || !QSystemTrayIcon::supportsMessages())
        return false;
    const QString shownTitle = LeftClusters(title, 63);
    const QString shownText = LeftClusters(text, 255);
    if (m_icon)
        m_icon->showMessage(shownTitle, shownText, QSystemTrayIcon::Information, 3000);
    emit balloonShown(shownTitle, shownText);
    return true;
}

void TrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        if (m_open)
            m_open->trigger(); // hides a shown window, shows a hidden one
        break;
    case QSystemTrayIcon::Trigger:
        // Such a tray knows no double click: its click is the icon's activation.
        if (m_statusNotifier) {
            if (m_open)
                m_open->trigger();
        } else if (m_window.isVisible()) {
            m_window.raise();
            m_window.activateWindow();
        }
        break;
    default:
        break;
    }
}

} // namespace daybrook
