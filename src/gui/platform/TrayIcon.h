// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QWidget;

namespace daybrook {

class TrayAvailability;

// The icon in the desktop's system tray. Its menu shows the program's own actions (the same
// ones as the menu bar and the desklet); a double click triggers the default one, a single
// click raises the window when it shows.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // availability tells whether the desktop has a tray to hold the icon.
    TrayIcon(QWidget& window, const TrayAvailability& availability, const QString& tooltip,
             const QIcon& icon);
    ~TrayIcon() override;

    // True when a system tray is there to hold the icon.
    bool IsCreated() const;
    // Whether the icon is in the tray now (created and not hidden).
    bool IsShown() const;
    void Show();
    void Hide();
    void SetIcon(const QIcon& icon);
    // Cut to the tooltip limit minus one character.
    void SetTooltip(const QString& tooltip);
    QString Tooltip() const;
    // 128 characters where the tray can show balloons (a modern tray), else 64.
    static int TooltipLimit();
    // The menu's items in order (nullptr: a separator; a missing action is left out); open is
    // the default item, in bold, which a double click triggers.
    void SetMenu(const QList<QAction*>& items, QAction* open);
    // A balloon message beside the icon; false when the tray cannot show one.
    bool ShowBalloon(const QString& title, const QString& text);

    // A click on the icon: a double click shows or hides the main window, a single one raises
    // a window that shows. In a StatusNotifierItem tray, which sends no double clicks, the
    // click shows or hides the window.
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

signals:
    // Daybrook asked for a balloon, whether or not the desktop could show it.
    void balloonRequested(const QString& title, const QString& text);
    // A balloon was handed to the tray.
    void balloonShown(const QString& title, const QString& text);
    // The user clicked a balloon.
    void messageClicked();

private:
    // Makes Qt's icon with the picture, tooltip, menu and state set so far.
    void CreateIcon();

    QWidget& m_window;
    const TrayAvailability& m_availability;
    QSystemTrayIcon* m_icon = nullptr; // nullptr while waiting for a tray to start
    QMenu* m_menu;
    QAction* m_open = nullptr;
    QIcon m_picture;
    QString m_tooltip;      // as given
    QString m_shownTooltip; // cut to the limit
    bool m_hidden = true;
    bool m_statusNotifier; // the desktop's tray takes StatusNotifierItems
};

} // namespace daybrook
