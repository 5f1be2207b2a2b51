#include "reminders/ReminderSettings.h"

#include "base/SettingsStore.h"
#include "platform/Paths.h"

namespace daybrook {

std::string ShippedReminderSound()
{
    return ProgramFolder() + "/Sounds/chimes.wav";
}

std::string DefaultReminderSound()
{
    return SettingsStore::Instance().GetString("Reminder", "DefaultSound", ShippedReminderSound());
}

bool ReminderBalloonOn(bool balloonsAvailable)
{
    return SettingsStore::Instance().GetInt("Reminder", "Balloon", balloonsAvailable ? 1 : 0) != 0;
}

bool ReminderPopupOn(bool balloonsAvailable)
{
    return SettingsStore::Instance().GetInt("Reminder", "Popup", balloonsAvailable ? 0 : 1) != 0;
}

bool MissedNoticeOn()
{
    return SettingsStore::Instance().GetInt("Reminder", "MissedNotice", 0) != 0;
}

} // namespace daybrook
