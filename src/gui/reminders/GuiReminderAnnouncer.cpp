#include "gui/reminders/GuiReminderAnnouncer.h"

#include "gui/desktop/TrayIcon.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/platform/DesktopNotification.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/Sound.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace daybrook {

GuiReminderAnnouncer::GuiReminderAnnouncer(QWidget* popupOwner) : m_owner(popupOwner) {}

void GuiReminderAnnouncer::SetTrayIcon(TrayIcon* tray)
{
    m_tray = tray;
}

void GuiReminderAnnouncer::SetMessageTarget(QObject* target)
{
    m_target = target;
}

bool GuiReminderAnnouncer::TrayBalloons() const
{
    return m_tray && m_tray->IsShown() && QSystemTrayIcon::supportsMessages();
}

bool GuiReminderAnnouncer::BalloonsAvailable() const
{
    // Without a tray the desktop's notifications stand in for balloons, so that the defaults
    // still give a visible announcement; with neither, the message box is the default.
    return TrayBalloons() || DesktopNotification::Available();
}

void GuiReminderAnnouncer::PlaySound(const std::string& path)
{
    PlaySoundFile(QString::fromStdString(path));
}

void GuiReminderAnnouncer::ShowBalloon(const std::string& title, const std::string& text)
{
    const QString qtTitle = QString::fromStdString(title);
    const QString qtText = QString::fromStdString(text);
    if (TrayBalloons() && m_tray->ShowBalloon(qtTitle, qtText))
        return;
    DesktopNotification::Show(qtTitle, qtText, kBalloonTimeoutMs);
}

void GuiReminderAnnouncer::ShowPopup(const std::string& text, const std::string& caption)
{
    Prompts().Ask(m_owner, QString::fromStdString(text), QString::fromStdString(caption),
                  Prompter::Buttons::Ok, Prompter::Icon::Information);
}

void GuiReminderAnnouncer::PostDataChanged()
{
    QObject* target = m_target ? m_target.data() : m_owner->window();
    PostAppMessage(target, msg::kDataChanged);
}

} // namespace daybrook
