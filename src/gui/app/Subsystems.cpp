#include "gui/app/Subsystems.h"

#include "app/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "platform/FileSystem.h"

namespace daybrook {

namespace {
std::function<void()>& ApplyToViewsCall()
{
    static std::function<void()> apply;
    return apply;
}
} // namespace

// --- Weather ---------------------------------------------------------------------------------

void CreateWeatherFeeds()
{
    // Seam: the five weather feeds are put into SettingsStore::SetFeeds here.
}

ConditionsTexts ReadConditions()
{
    // Seam: filled from the current-conditions feed's accessors.
    return {};
}

std::string WeatherServiceHost()
{
    return SettingsStore::Instance().GetString("Weather", "Host", "http://127.0.0.1:8642");
}

QString WeatherServiceName()
{
    return QStringLiteral("Daybrook Weather");
}

void BeginWeatherUpdate(QWidget*, bool)
{
    // Seam: the weather updater starts its worker here.
}

void ClearWeatherFeeds()
{
    // Seam: Clear() of the current, daily, detailed and hourly feeds.
}

std::optional<std::string> RunLocationSearch(QWidget*, const std::string&)
{
    return std::nullopt; // Seam: the location search dialog.
}

bool LocationSearchAvailable()
{
    return false;
}

void AnnounceSevereAlert(QWidget*)
{
    // Seam: the updater's alert handling.
}

// --- Database and notes ----------------------------------------------------------------------

bool EnsureDatabaseFile(const std::string& path, bool)
{
    // Seam: Project's EnsureDatabase (creates the file from the blank copy).
    return FileExists(path);
}

bool DatabaseConnectionOpen()
{
    return true; // Seam: DbBase::Open of the current database.
}

void CloseDatabaseConnection() {}

int DeleteNotesBefore(const std::optional<CalDate>&)
{
    return -1; // Seam: the note cache's delete range.
}

void DeleteNoteCache() {}

// --- Special events, reminders, todo ---------------------------------------------------------

void LoadSpecialEvents()
{
    SpecialEventList::Instance();
}

void DeleteSpecialEvents()
{
    SpecialEventList::Destroy();
}

void LoadReminders() {}
void DeleteReminders() {}
void LoadTodoList() {}
void DeleteTodoList() {}

bool QuickReminderAvailable()
{
    return false;
}

bool RunQuickReminder(QWidget*)
{
    return false;
}

bool OptionsAvailable()
{
    return false;
}

bool RunOptions(QWidget*)
{
    return false;
}

bool EventEditorAvailable()
{
    return false;
}

bool RunEventEditor(QWidget*)
{
    return false;
}

void DeleteReminderEditorLists() {}

// --- Desklet ---------------------------------------------------------------------------------

void CreateDeskletManager() {}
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

NavigationTheme ReadNavigationTheme()
{
    return {}; // Seam: the NAVIGATION colours of the loaded theme.
}

void CreateThemes() {}
void DeleteThemes() {}

bool LoadThemeFile(const std::string&)
{
    return false;
}

bool OpenThemePack(const std::string&)
{
    return false;
}

void OnCalendarMonthShown(const CalDate&) {}

void SetApplyToViews(std::function<void()> apply)
{
    ApplyToViewsCall() = std::move(apply);
}

void ApplyThemeToViews()
{
    if (ApplyToViewsCall())
        ApplyToViewsCall()();
}

// --- Month view drawing objects ----------------------------------------------------------------

void DeleteWeatherIconCache() {}
void DeleteSharedDrawingObjects() {}

} // namespace daybrook
