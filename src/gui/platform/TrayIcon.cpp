// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/TrayIcon.h"

#include "gui/platform/ElidedText.h"
#include "gui/platform/TrayAvailability.h"

#include <QMenu>
#include <QWidget>

namespace daybrook {

TrayIcon::TrayIcon(QWidget& window, const TrayAvailability& availability, const QString& tooltip,
                   const QIcon& icon)
    : QObject(&window), m_window(window), m_availability(availability),
      m_icon(new QSystemTrayIcon(icon, this)), m_menu(new QMenu(&window))
{
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_icon->setToolTip(tooltip);
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated);
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::messageClicked);
}

TrayIcon::~TrayIcon()
{
    m_icon->hide();
    delete m_menu;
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
    return m_availability.Available();
}

bool TrayIcon::IsShown() const
{
    return IsCreated() && !m_hidden;
}

void TrayIcon::Show()
{
    m_hidden = false;
    m_icon->show();
}

void TrayIcon::Hide()
{
    m_hidden = true;
    m_icon->hide();
}

void TrayIcon::SetIcon(const QIcon& icon)
{
    m_icon->setIcon(icon);
}

void TrayIcon::SetTooltip(const QString& tooltip)
{
    // The limit counts characters; a cut never splits a letter from its combining marks.
    m_icon->setToolTip(LeftClusters(tooltip, TooltipLimit() - 1));
}

QString TrayIcon::Tooltip() const
{
    return m_icon->toolTip();
}

int TrayIcon::TooltipLimit()
{
    return QSystemTrayIcon::supportsMessages() ? 128 : 64;
}

bool TrayIcon::ShowBalloon(const QString& title, const QString& text)
{
    emit balloonRequested(title, text);
    if (!IsShown() || !QSystemTrayIcon::supportsMessages())
        return false;
    const QString shownTitle = LeftClusters(title, 63);
    const QString shownText = LeftClusters(text, 255);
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
        if (m_window.isVisible()) {
            m_window.raise();
            m_window.activateWindow();
        }
        break;
    default:
        break;
    }
}

} // namespace daybrook
