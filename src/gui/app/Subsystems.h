#pragma once

#include "app/ConditionsTexts.h"
#include "calendar/CalDate.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace daybrook {

// The main window's calls into the subsystems: one function per call, so the frame, the
// navigation panel and the start-up sequence stay the same whichever piece answers them.

// --- Weather ---------------------------------------------------------------------------------
// Creates the weather feeds in the settings store (each loads its cache file); nothing when
// they exist already.
void CreateWeatherFeeds();
// The current conditions as the panel and the status bar show them.
ConditionsTexts ReadConditions();
// The weather service's address, no trailing "/".
std::string WeatherServiceHost();
// The weather service's name for the panel's link.
QString WeatherServiceName();
// Runs the location search; the chosen location id, or nothing when cancelled or unavailable.
std::optional<std::string> RunLocationSearch(QWidget* parent, const std::string& locationId);
bool LocationSearchAvailable();

// --- Database and notes ----------------------------------------------------------------------
// Makes sure the database file exists, creating it from the blank copy when create is set.
bool EnsureDatabaseFile(const std::string& path, bool create);
// Opens the shared connection if needed; true when it is open.
bool DatabaseConnectionOpen();
void CloseDatabaseConnection();
// Deletes the notes dated before lastDay (all notes when lastDay is empty) through the note
// cache. 1 when done, 0 when the database refused.
int DeleteNotesBefore(const std::optional<CalDate>& lastDay);
void DeleteNoteCache();

// --- Special events, reminders, todo ---------------------------------------------------------
void LoadSpecialEvents();
void DeleteSpecialEvents();
void LoadReminders();
void DeleteReminders();
void LoadTodoList();
void DeleteTodoList();
// Dialogs of the commands; false when the dialog is not available in this build.
bool QuickReminderAvailable();
bool RunQuickReminder(QWidget* parent);
bool OptionsAvailable();
bool RunOptions(QWidget* parent);
bool EventEditorAvailable();
bool RunEventEditor(QWidget* parent);
void DeleteReminderEditorLists();

// --- Desklet ---------------------------------------------------------------------------------
void CreateDeskletManager();
void DeleteDeskletManager();
bool DeskletAvailable();
// Shows or hides the desklet and stores the choice; returns whether it is shown now.
bool ToggleDesklet();
bool DeskletShown();
void DeskletLock();
// The desklet's share of the main window's messages.
void DeskletTodoChanged(qintptr wParam);
void DeskletReload();
void DeskletRefreshWeather();
void DeskletDateChanged();

// --- Themes ----------------------------------------------------------------------------------
struct NavigationTheme {
    QString imagePath;
    QColor backColor{0, 0, 0};
    QColor textColor{255, 255, 255};
    QColor severeColor{255, 0, 0};
    QColor hiliteColor{255, 255, 0};
    QColor clockOn{0, 176, 0};
    QColor clockOff{0, 54, 0};
};
NavigationTheme ReadNavigationTheme();
// A theme colour (red in the low byte) for drawing; fallback when it is "no colour".
QColor ThemeColor(std::uint32_t color, const QColor& fallback = QColor());
// Creates the theme (loading the one named in the settings) and the theme pack.
void CreateThemes();
void DeleteThemes();
// The calendar shows another month: when a pack is open its theme for that month is loaded
// and applied to the views.
void OnCalendarMonthShown(const CalDate& month);

// --- Month view drawing objects ----------------------------------------------------------------
void DeleteWeatherIconCache();
void DeleteSharedDrawingObjects();

} // namespace daybrook
