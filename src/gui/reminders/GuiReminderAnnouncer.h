#pragma once

#include "reminders/ReminderAnnouncer.h"

#include <QPointer>

class QObject;
class QWidget;

namespace daybrook {

class TrayIcon;

// The announcements of an alarm on this desktop: the sound effect, a balloon from the tray icon
// (or, without a tray, a notification of the desktop's notification service), a message box
// owned by the reminders view and the data-changed message to the main window.
class GuiReminderAnnouncer : public ReminderAnnouncer {
public:
    explicit GuiReminderAnnouncer(QWidget* popupOwner);

    void SetTrayIcon(TrayIcon* tray);
    // Where the data-changed message goes; without one, the popup owner's window.
    void SetMessageTarget(QObject* target);

    bool BalloonsAvailable() const override;
    void PlaySound(const std::string& path) override;
    void ShowBalloon(const std::string& title, const std::string& text) override;
    void ShowPopup(const std::string& text, const std::string& caption) override;
    void PostDataChanged() override;

    static constexpr int kBalloonTimeoutMs = 3000;

private:
    bool TrayBalloons() const;

    QWidget* m_owner;
    QPointer<TrayIcon> m_tray;
    QPointer<QObject> m_target;
};

} // namespace daybrook
