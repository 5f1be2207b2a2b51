#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <optional>

class QMenu;

namespace daybrook {

// The icon in the desktop's system tray. Its clicks reach the owner window as the tray
// message, which hands them back to OnNotify; its menu items post commands to the owner.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    static constexpr int kIconId = 104;

    TrayIcon(QWidget* owner, int callbackMessage, const QString& tooltip, const QIcon& icon);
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

    // The tray message: reason is a QSystemTrayIcon::ActivationReason.
    void OnNotify(int reason);

signals:
    // Daybrook asked for a balloon, whether or not the desktop could show it.
    void balloonRequested(const QString& title, const QString& text);
    // A balloon was handed to the tray.
    void balloonShown(const QString& title, const QString& text);

private:
    void BuildMenu();

    QWidget* m_owner;
    int m_callbackMessage;
    QSystemTrayIcon* m_icon;
    QMenu* m_menu;
    int m_defaultItem = 0;
    bool m_hidden = true;
};

} // namespace daybrook
