// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/IniFile.h"
#include "calendar/CalDate.h"

#include <memory>
#include <string>

namespace daybrook {

class SettingsStore;
class Theme;
class ThemeViews;

// The "Open Theme" dialog's filters, numbered as the dialog reports them.
enum class ThemeFileFilter { ThemesAndPacks = 1, Packs = 2, Themes = 3 };

// Whether a file chosen in the "Open Theme" dialog is opened as a pack: always with the packs
// filter, by its extension with the first filter, never with the themes filter.
bool ChoiceIsPack(const std::string& path, ThemeFileFilter filter);

// A theme pack: one theme per calendar month, switched as the calendar changes month.
class ThemePack {
public:
    // No pack open; StartFromSetting opens the one the theme setting names.
    ThemePack(Theme& theme, ThemeViews& views, SettingsStore& settings);
    ~ThemePack();
    ThemePack(const ThemePack&) = delete;
    ThemePack& operator=(const ThemePack&) = delete;

    // Replaces the pack by the file's contents; an empty path or an unreadable file fails and
    // keeps the pack as it was.
    bool Open(const std::string& path);
    // Stops the switching; the path stays.
    void Close();
    bool IsLoaded() const;
    const std::string& Path() const { return m_path; }

    // Loads the theme the pack names for the date's month. Fails, changing nothing, when no
    // pack is loaded, the month has no theme or that theme cannot be loaded.
    bool ApplyMonth(const CalDate& date);
    // The calendar now shows another month: switch to its theme and tell the views.
    void OnMonthShown(const CalDate& shown);
    // Start: opens the pack named by the theme setting, if it names one, and loads and applies
    // the theme of today's month.
    void StartFromSetting(const CalDate& today);

    // The "Open Theme" command after the user chose a file: a theme file closes the pack, is
    // loaded and applied; a pack is opened and the shown month's theme applied. On success the
    // choice becomes the theme setting; a failure changes nothing.
    bool OpenChosen(const std::string& path, ThemeFileFilter filter, const CalDate& shownMonth);

private:
    Theme& m_theme;
    ThemeViews& m_views;
    SettingsStore& m_settings;
    std::string m_path;
    std::unique_ptr<IniFile> m_pack;
};

// "January" .. "December" for 1..12, else "".
const char* EnglishMonthName(int month);

} // namespace daybrook
