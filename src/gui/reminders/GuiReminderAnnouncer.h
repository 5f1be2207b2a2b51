#pragma once

#include "reminders/ReminderAnnouncer.h"

#include <QPointer>

class QWidget;

namespace daybrook {

class TrayIcon;

// The announcements of an alarm on this desktop: the sound effect, a balloon from the tray icon
// (or, without a tray, a notification of the desktop's notification service) and a message box
// owned by the reminders view.
class GuiReminderAnnouncer : public ReminderAnnouncer {
public:
    explicit GuiReminderAnnouncer(QWidget* popupOwner);

    void SetTrayIcon(TrayIcon* tray);

    bool BalloonsAvailable() const override;
    void PlaySound(const std::string& path) override;
    void ShowBalloon(const std::string& title, const std::string& text) override;
    void ShowPopup(const std::string& text, const std::string& caption) override;

private:
    QWidget* m_owner;
    QPointer<TrayIcon> m_tray;
};

} // namespace daybrook
