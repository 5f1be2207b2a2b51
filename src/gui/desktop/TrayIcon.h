#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <optional>

class QMenu;

namespace daybrook {

class MainWindow;

// The icon in the desktop's system tray. Its menu items and its double click run the main
// window's commands, once the tray's own event is over; a click on a balloon brings the
// window up.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    TrayIcon(MainWindow& window, const QString& tooltip, const QIcon& icon);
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
    void SetDefaultMenuItem(int command);
    // A balloon message beside the icon; false when the tray cannot show one.
    bool ShowBalloon(const QString& title, const QString& text);

    // Tests and desktops without a tray protocol decide whether a tray counts as present;
    // nothing means ask the desktop.
    static void SetTrayAvailability(std::optional<bool> available);

    // A click on the icon: a double click shows or hides the main window, a single one raises
    // a window that shows.
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

signals:
    // Daybrook asked for a balloon, whether or not the desktop could show it.
    void balloonRequested(const QString& title, const QString& text);
    // A balloon was handed to the tray.
    void balloonShown(const QString& title, const QString& text);

private:
    void BuildMenu();
    // Runs command as the main window's menu would, after the current event.
    void RunLater(int command);

    MainWindow& m_window;
    QSystemTrayIcon* m_icon;
    QMenu* m_menu;
    bool m_hidden = true;
};

} // namespace daybrook
