#include "gui/app/Subsystems.h"

#include "db/Project.h"
#include "base/SettingsStore.h"
#include "notes/NoteCache.h"
#include "calendar/SpecialEventList.h"
#include "db/DbBase.h"
#include "reminders/ReminderStore.h"
#include "themes/Theme.h"
#include "themes/ThemePack.h"
#include "todo/TodoStore.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherRequest.h"

namespace daybrook {

// --- Weather ---------------------------------------------------------------------------------

void CreateWeatherFeeds()
{
    if (!WeatherFeeds::Held())
        WeatherFeeds::Install();
}

ConditionsTexts ReadConditions()
{
    ConditionsTexts texts;
    WeatherFeeds* feeds = WeatherFeeds::Held();
    if (!feeds)
        return texts;
    const CurrentConditions& current = feeds->Current();
    texts.icon = current.Icon();
    texts.condition = current.Condition();
    texts.temperature = current.Temperature(true);
    texts.humidity = current.Humidity();
    texts.uv = current.Uv();
    texts.visibility = current.Visibility();
    texts.wind = current.Wind();
    texts.alertTitle = current.AlertTitle();
    texts.alertLink = current.AlertLink();
    texts.locationName = current.LocationName();
    texts.lastUpdate = current.LastUpdate();
    texts.ageMinutes = current.AgeMinutes();
    return texts;
}

std::string WeatherServiceHost()
{
    return WeatherHost();
}

QString WeatherServiceName()
{
    return QStringLiteral("Daybrook Weather");
}

std::optional<std::string> RunLocationSearch(QWidget*, const std::string&)
{
    return std::nullopt; // Seam: the location search dialog.
}

bool LocationSearchAvailable()
{
    return false;
}

// --- Database and notes ----------------------------------------------------------------------

bool EnsureDatabaseFile(const std::string& path, bool create)
{
    return Project::EnsureDatabase(path, create);
}

bool DatabaseConnectionOpen()
{
    return DbBase::Open({}) == 1;
}

void CloseDatabaseConnection()
{
    DbBase::Close();
}

int DeleteNotesBefore(const std::optional<CalDate>& lastDay)
{
    return NoteCache::Instance().DeleteRange(CalDate(), lastDay.value_or(CalDate()));
}

void DeleteNoteCache()
{
    NoteCache::Destroy();
}

// --- Special events, reminders, todo ---------------------------------------------------------

void LoadSpecialEvents()
{
    // The first use loads the file; later calls (after the Event Editor) read it again.
    if (SpecialEventList::Exists())
        SpecialEventList::Instance().Reload();
    else
        SpecialEventList::Instance();
}

void DeleteSpecialEvents()
{
    SpecialEventList::Destroy();
}

void LoadReminders()
{
    ReminderStore::Instance().Load();
}

void DeleteReminders()
{
    ReminderStore::Destroy();
}

void LoadTodoList()
{
    TodoStore::Instance();
}

void DeleteTodoList()
{
    TodoStore::Destroy();
}

bool QuickReminderAvailable()
{
    return false;
}

bool RunQuickReminder(QWidget*)
{
    return false; // Seam: the quick reminder dialog; true when a reminder was stored.
}

bool OptionsAvailable()
{
    return false;
}

bool RunOptions(QWidget*)
{
    return false; // Seam: the options sheet; true when it closed with OK.
}

bool EventEditorAvailable()
{
    return false;
}

bool RunEventEditor(QWidget*)
{
    return false; // Seam: the Event Editor; true when it closed with OK.
}

void DeleteReminderEditorLists()
{
    // Seam: the reminder editors' recently-used lists holder.
}

// --- Desklet ---------------------------------------------------------------------------------

void CreateDeskletManager()
{
    // Seam: the desklet manager reads [Desklet] "Enabled" and opens the desklet.
}

void DeleteDeskletManager() {}

bool DeskletAvailable()
{
    return false;
}

bool ToggleDesklet()
{
    return false;
}

bool DeskletShown()
{
    return false;
}

void DeskletLock() {}
void DeskletTodoChanged(qintptr) {}
void DeskletReload() {}
void DeskletRefreshWeather() {}
void DeskletDateChanged() {}

// --- Themes ----------------------------------------------------------------------------------

QColor ThemeColor(std::uint32_t color, const QColor& fallback)
{
    if (color == kNoColor)
        return fallback;
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

NavigationTheme ReadNavigationTheme()
{
    NavigationTheme theme;
    const ThemeFields& fields = Theme::Instance().Fields();
    theme.imagePath = QString::fromStdString(fields.navigationImage);
    theme.backColor = ThemeColor(fields.navBackColor, theme.backColor);
    theme.textColor = ThemeColor(fields.navTextColor, theme.textColor);
    theme.severeColor = ThemeColor(fields.severeColor, theme.severeColor);
    theme.hiliteColor = ThemeColor(fields.navHiliteColor, theme.hiliteColor);
    theme.clockOn = ThemeColor(fields.clockColorOn, theme.clockOn);
    theme.clockOff = ThemeColor(fields.clockColorOff, theme.clockOff);
    return theme;
}

void CreateThemes()
{
    Theme::Instance();
    ThemePack::Instance();
}

void DeleteThemes()
{
    Theme::Destroy();
    ThemePack::Destroy();
}

void OnCalendarMonthShown(const CalDate& month)
{
    ThemePack::Instance().OnMonthShown(month);
}

// --- Month view drawing objects ----------------------------------------------------------------

void DeleteWeatherIconCache()
{
    // Seam: the month view's weather icon cache.
}

void DeleteSharedDrawingObjects()
{
    // Seam: drawing objects the custom controls share.
}

} // namespace daybrook
