#include "gui/reminders/GuiReminderAnnouncer.h"

#include "gui/desktop/BalloonsAvailable.h"
#include "gui/desktop/TrayIcon.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/Sound.h"

#include <QWidget>

namespace daybrook {

GuiReminderAnnouncer::GuiReminderAnnouncer(QWidget* popupOwner) : m_owner(popupOwner) {}

void GuiReminderAnnouncer::SetTrayIcon(TrayIcon* tray)
{
    m_tray = tray;
}

bool GuiReminderAnnouncer::BalloonsAvailable() const
{
    // Without a tray the desktop's notifications stand in for balloons, so that the defaults
    // still give a visible announcement; with neither, the message box is the default.
    return daybrook::BalloonsAvailable(m_tray.data());
}

void GuiReminderAnnouncer::PlaySound(const std::string& path)
{
    PlaySoundFile(QString::fromStdString(path));
}

void GuiReminderAnnouncer::ShowBalloon(const std::string& title, const std::string& text)
{
    // A tray that cannot show it now is not asked: the notification stands in at once.
    TrayIcon* tray = TrayBalloonsAvailable(m_tray.data()) ? m_tray.data() : nullptr;
    daybrook::ShowBalloon(tray, QString::fromStdString(title), QString::fromStdString(text));
}

void GuiReminderAnnouncer::ShowPopup(const std::string& text, const std::string& caption)
{
    Prompts().Ask(m_owner, QString::fromStdString(text), QString::fromStdString(caption),
                  Prompter::Buttons::Ok, Prompter::Icon::Information);
}

} // namespace daybrook
