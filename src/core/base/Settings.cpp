// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/Settings.h"

#include "platform/Paths.h"

#include <algorithm>
#include <vector>

namespace daybrook {

// The program's folder is put in front exactly as ProcessSlot-free code gives it, e.g. kTheme
// becomes ProgramFolder() + "/Themes/BlueSky.wct"; without besideProgram the default comes back
// unchanged, an empty one included.
std::string DefaultText(const TextSetting& setting)
{
    if (setting.besideProgram)
        return ProgramFolder() + setting.defaultValue;
    return setting.defaultValue;
}

// A value inside the bounds passes through. Outside them, Minimum gives the lower bound on either
// side (kTrayInfo1: 12 or -3 both read 0), while Clamp gives the nearer bound
// (kDeskletTranslucency: 150 reads 100, 5 reads 10).
int FitToRange(const IntSetting& setting, int value)
{
    if (value >= setting.minimum && value <= setting.maximum)
        return value;
    if (setting.outOfRange == OutOfRange::Minimum)
        return setting.minimum;
    return std::clamp(value, setting.minimum, setting.maximum);
}

// The vector is built once, on the first call, as a function-local static, and lives until the
// program exits, so the returned span stays valid for callers that keep it.
std::span<const SettingEntry> AllSettings()
{
    using namespace setting;
    static const auto entries = [] {
        std::vector<SettingEntry> all = {
            &kDatabase,
            &kCacheDir,
            &kWindow,
            &kStatusBar,
            &kTheme,
            &kWebSite,
            &kCalendarForecast,
            &kCalendarReminders,
            &kPopupFontSize,
            &kHolidays,
            &kFirstWeekday,
            &kLocationId,
            &kWeatherHost,
            &kMetric,
            &kUpdateTime,
            &kStartUpdate,
            &kWeatherForecast,
            &kWeatherDetailed,
            &kWeatherHourly,
            &kSevereDesklet,
            &kSevereDeskletColour,
            &kSevereSound,
            &kSevereSoundFile,
            &kSevereBalloon,
            &kSeverePopup,
            &kReminderBalloon,
            &kReminderPopup,
            &kDefaultSound,
            &kMissedNotice,
            &kSnoozeMinutes,
            &kRecentSounds,
            &kDeskletEnabled,
            &kDeskletLock,
            &kDeskletColour,
            &kDeskletTranslucency,
            &kDeskletPosition,
            &kDeskletShowCalendar,
            &kDeskletShowWeather,
            &kDeskletShowTodo,
            &kDeskletAutoHide,
            &kTrayEnabled,
            &kMinToTray,
            &kCloseToTray,
            &kTrayInfo1,
            &kTrayInfo2,
            &kTrayInfo1Colour,
            &kTrayInfo2Colour,
            &kTipFormat,
            &kSyncAddress,
            &kSyncCollection,
            &kSyncUser,
            &kSyncHome,
            &kSyncPeriod,
            &kSyncLastResult,
        };
        // The array settings are appended after the named ones. They are pointers to elements of
        // the inline constexpr arrays, which live for the whole program.
        for (const TextSetting& line : kNavLines)
            all.emplace_back(&line);
        for (const TextSetting& hotKey : kHotKeys)
            all.emplace_back(&hotKey);
        return all;
    }();
    return entries;
}

} // namespace daybrook
