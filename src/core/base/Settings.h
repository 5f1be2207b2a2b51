// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace daybrook {

// Every setting Daybrook keeps in settings.ini: its section, key, kind, default and range, each
// written once here. SettingsStore::Get/Set read and write them by these entries; all values are
// stored as text.

// 0 is off, any other number is on; a text that is not a number reads as off.
struct FlagSetting {
    const char* section;
    const char* key;
    bool defaultValue;
};

// What a stored number outside an IntSetting's range reads as.
enum class OutOfRange {
    Clamp,   // the nearer bound
    Minimum, // the lower bound (e.g. a list index whose first entry means "nothing")
};

// A decimal integer read with the C library's atoi rules; a missing or empty value reads as the
// default. A stored number in minimum..maximum reads as itself.
struct IntSetting {
    const char* section;
    const char* key;
    int defaultValue;
    int minimum = INT_MIN;
    int maximum = INT_MAX;
    OutOfRange outOfRange = OutOfRange::Clamp;
};

// Text kept as it is; only a missing value reads as the default.
struct TextSetting {
    const char* section;
    const char* key;
    const char* defaultValue;
    // The default names a file shipped with the program: ProgramFolder() + defaultValue.
    bool besideProgram = false;
};

// A 32-bit colour kept as its decimal value, red in the low byte; a value written as a signed
// number (older files) reads as the same 32 bits. A missing or empty value reads as the default.
struct ColourSetting {
    const char* section;
    const char* key;
    std::uint32_t defaultValue;
};

// A flag choosing how the user is told about a reminder or a severe-weather alert. Its default
// follows whether the desktop can show balloons (see BalloonsAvailable in the gui).
struct NoticeSetting {
    const char* section;
    const char* key;
    // The default while balloons are available; the opposite while they are not.
    bool onWithBalloons;
    // When set, the default is instead the opposite of what that setting reads as.
    const NoticeSetting* oppositeOf = nullptr;
};

// A recently-used list: keys prefix + "_MRU_0" .. "_MRU_9", most recent first.
struct RecentSetting {
    const char* section;
    const char* prefix;
};

// The default of a text setting (with the program's folder in front where it names a shipped
// file).
std::string DefaultText(const TextSetting& setting);
// What a stored number reads as under the setting's range.
int FitToRange(const IntSetting& setting, int value);

using SettingEntry = std::variant<const FlagSetting*, const IntSetting*, const TextSetting*,
                                  const ColourSetting*, const NoticeSetting*, const RecentSetting*>;
// Every entry below, for code that walks the whole table.
std::span<const SettingEntry> AllSettings();

namespace setting {

// [General]
// The database's file name (or a full path); chosen and stored on first use.
inline constexpr TextSetting kDatabase{"General", "Database", ""};
// The weather cache folder's full path without a trailing "/"; chosen and stored on first use.
inline constexpr TextSetting kCacheDir{"General", "CacheDir", ""};
// The main window's placement (see WindowPlacement); empty on the first run.
inline constexpr TextSetting kWindow{"General", "Window", ""};
inline constexpr FlagSetting kStatusBar{"General", "StatusBar", true};
// The full path of the chosen theme file or theme pack.
inline constexpr TextSetting kTheme{"General", "Theme", "/Themes/BlueSky.wct", true};
// The address the Help menu's web pages are found under; empty: the help guide's sections.
inline constexpr TextSetting kWebSite{"General", "WebSite", ""};

// [Calendar]
inline constexpr FlagSetting kCalendarForecast{"Calendar", "Forecast", true};
inline constexpr FlagSetting kCalendarReminders{"Calendar", "Reminders", true};
// The reminders pop-up's font size; ReminderPopup maps it to the sizes it draws (0: off).
inline constexpr IntSetting kPopupFontSize{"Calendar", "PopupFontSize", 10};
// The public holidays shown: a shipped set's code ("DE", "DE-BY", "GB-SCT") or "none"; empty
// until the first start chooses one from the locale.
inline constexpr TextSetting kHolidays{"Calendar", "Holidays", ""};
// The day weeks start on in the month views: 0 = Sunday .. 6 = Saturday, -1 the locale's.
inline constexpr IntSetting kFirstWeekday{"Calendar", "FirstDay", -1, -1, 6};

// [CustomUI] the four detail lines of the navigation panel, line 1 first.
inline constexpr std::array<TextSetting, 4> kNavLines{{
    {"CustomUI", "NavLine1", "Humidity"},
    {"CustomUI", "NavLine2", "UV"},
    {"CustomUI", "NavLine3", "Visibility"},
    {"CustomUI", "NavLine4", "Wind"},
}};

// [Weather]
// The weather location; empty: none chosen yet, "0": weather switched off.
inline constexpr TextSetting kLocationId{"Weather", "LocId", ""};
// The weather service; an empty value also means the default (see WeatherHost).
inline constexpr TextSetting kWeatherHost{"Weather", "Host", "http://127.0.0.1:8642"};
inline constexpr FlagSetting kMetric{"Weather", "Metric", false};
// Minutes between automatic updates, 0 for manual only. The upper bound keeps the period in
// milliseconds within an int for the update timer.
inline constexpr IntSetting kUpdateTime{"Weather", "UpdateTime", 30, 0, INT_MAX / 60000};
inline constexpr FlagSetting kStartUpdate{"Weather", "StartUpdate", true};
inline constexpr FlagSetting kWeatherForecast{"Weather", "Forecast", true};
inline constexpr FlagSetting kWeatherDetailed{"Weather", "Detailed", true};
inline constexpr FlagSetting kWeatherHourly{"Weather", "Hourly", true};

// [Severe] what a severe-weather alert does.
inline constexpr FlagSetting kSevereDesklet{"Severe", "Desklet", true};
inline constexpr ColourSetting kSevereDeskletColour{"Severe", "rgbDesklet", 2105599};
inline constexpr FlagSetting kSevereSound{"Severe", "Sound", true};
inline constexpr TextSetting kSevereSoundFile{"Severe", "SoundFile", "/Sounds/siren.wav", true};
inline constexpr NoticeSetting kSevereBalloon{"Severe", "Balloon", true};
// On by default when the balloon reads as off.
inline constexpr NoticeSetting kSeverePopup{"Severe", "Popup", false, &kSevereBalloon};

// [Reminder] how a reminder that goes off is shown.
inline constexpr NoticeSetting kReminderBalloon{"Reminder", "Balloon", true};
// On by default when balloons are not available (whatever "Balloon" holds).
inline constexpr NoticeSetting kReminderPopup{"Reminder", "Popup", false};
// The sound a new reminder starts with.
inline constexpr TextSetting kDefaultSound{"Reminder", "DefaultSound", "/Sounds/chimes.wav", true};
// List the reminders that a suspended machine slept through.
inline constexpr FlagSetting kMissedNotice{"Reminder", "MissedNotice", false};
// The minutes "Snooze" chose last (5, 10, 15, 30 or 60).
inline constexpr IntSetting kSnoozeMinutes{"Reminder", "SnoozeMinutes", 10, 1, 60};
// The sounds used lately, offered by the reminder editors and the options.
inline constexpr RecentSetting kRecentSounds{"Reminder", "Sound"};

// [Desklet]
inline constexpr FlagSetting kDeskletEnabled{"Desklet", "Enabled", true};
inline constexpr FlagSetting kDeskletLock{"Desklet", "Lock", false};
inline constexpr ColourSetting kDeskletColour{"Desklet", "rgbBack", 16769728};
// Opacity in percent.
inline constexpr IntSetting kDeskletTranslucency{"Desklet", "Translucency", 90, 10, 100};
// "left top" of the window; empty until it was first placed.
inline constexpr TextSetting kDeskletPosition{"Desklet", "Position", ""};
inline constexpr FlagSetting kDeskletShowCalendar{"Desklet", "ShowCalendar", true};
inline constexpr FlagSetting kDeskletShowWeather{"Desklet", "ShowWeather", true};
inline constexpr FlagSetting kDeskletShowTodo{"Desklet", "ShowTodo", true};
// Hide the sections that have nothing to show.
inline constexpr FlagSetting kDeskletAutoHide{"Desklet", "AutoHide", true};

// [TrayIcon]
inline constexpr FlagSetting kTrayEnabled{"TrayIcon", "Enabled", true};
inline constexpr FlagSetting kMinToTray{"TrayIcon", "MinToTray", false};
inline constexpr FlagSetting kCloseToTray{"TrayIcon", "CloseToTray", true};
// The weather value drawn on each line of the icon: an index into the tray values, 0 for none;
// a number out of range reads as none.
inline constexpr IntSetting kTrayInfo1{"TrayIcon", "Info1", 1, 0, 9, OutOfRange::Minimum};
inline constexpr IntSetting kTrayInfo2{"TrayIcon", "Info2", 0, 0, 9, OutOfRange::Minimum};
inline constexpr ColourSetting kTrayInfo1Colour{"TrayIcon", "rgbInfo1", 0};
inline constexpr ColourSetting kTrayInfo2Colour{"TrayIcon", "rgbInfo2", 0};
// The tooltip's format (see TrayTipFormat).
inline constexpr TextSetting kTipFormat{"TrayIcon", "TipFormat",
                                        "%T\xC2\xB0%t  (%F\xC2\xB0%t)\n%C"};

// [Sync] the CalDAV account. Address: what the user gave (a server's, a user's or a calendar's
// address); Collection: the calendar collection found from it, empty while no account is set up.
// The password is kept apart (see SyncPassword).
inline constexpr TextSetting kSyncAddress{"Sync", "Address", ""};
inline constexpr TextSetting kSyncCollection{"Sync", "Collection", ""};
inline constexpr TextSetting kSyncUser{"Sync", "User", ""};
// The account's calendar home, where its other calendars are found; empty: none known.
inline constexpr TextSetting kSyncHome{"Sync", "Home", ""};
// Minutes between synchronisations.
inline constexpr IntSetting kSyncPeriod{"Sync", "Period", 15, 1, 24 * 60};
// The last run's outcome as the status bar showed it; empty before the first run.
inline constexpr TextSetting kSyncLastResult{"Sync", "LastResult", ""};

// [System_HotKeys] one global hot key per action, in the order of HotKeyText::Actions(): Open,
// Reminder, LockDesklet, UpdateWeather. Empty: no hot key.
inline constexpr std::array<TextSetting, 4> kHotKeys{{
    {"System_HotKeys", "Open", ""},
    {"System_HotKeys", "Reminder", ""},
    {"System_HotKeys", "LockDesklet", ""},
    {"System_HotKeys", "UpdateWeather", ""},
}};

} // namespace setting
} // namespace daybrook
