// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/IniFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace daybrook {

class SettingsStore;

// Colours are red in the low byte, then green, then blue; kNoColor (IniFile.h) means "none".
constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// The weather pages' default style sheets, used when a theme does not set its own.
extern const char* const kDefaultStyleCommon;
extern const char* const kDefaultStyleCurrent;
extern const char* const kDefaultStyleForecast;
extern const char* const kDefaultStyleHourly;

// Everything a theme sets, with its defaults.
struct ThemeFields {
    std::string themePath;

    // CALENDAR_BG
    std::string calendarImage;
    // CALENDAR_HEADER: the part of the calendar image blended over the header
    std::int32_t headerStartY = 0;
    std::int32_t headerHeight = 0;
    std::int32_t headerStartX = 0;
    std::int32_t headerWidth = 0;
    std::uint32_t headerBackColor = Rgb(0, 0, 0);
    std::uint8_t headerBlend = 0;
    std::string monthFont = "Times New Roman";
    std::uint8_t monthSize = 36;
    std::uint32_t monthColor = Rgb(196, 0, 0);
    std::string yearFont = "Times New Roman";
    std::uint8_t yearSize = 24;
    std::uint32_t yearColor = Rgb(164, 0, 0);
    std::string miniFont = "MS Sans Serif";
    std::uint8_t miniSize = 8;
    std::uint32_t miniColor = Rgb(196, 0, 0);
    std::uint32_t miniDaysColor = Rgb(255, 255, 255);
    // CALENDAR_DOW
    std::uint32_t dowBackColor = Rgb(196, 196, 196);
    std::uint32_t dowTextColor = Rgb(0, 0, 0);
    // CALENDAR_BODY
    std::uint32_t bodyBackColor = kNoColor;
    std::uint32_t gridColor = Rgb(224, 224, 224);
    std::uint32_t curMonthColor = Rgb(255, 255, 255);
    std::uint32_t nonMonthColor = Rgb(164, 164, 164);
    std::uint32_t notesColor = Rgb(128, 255, 128);
    std::uint32_t remindTickColor = Rgb(0, 0, 255);
    std::uint32_t hiliteTodayColor = Rgb(255, 0, 0);
    std::uint32_t hiliteSelectColor = Rgb(255, 255, 0);
    std::string eventsFont = "Arial";
    std::uint8_t eventsSize = 10;
    std::uint32_t eventsColor = Rgb(255, 64, 64);
    std::string forecastFont = "MS Sans Serif";
    std::uint8_t forecastSize = 12;
    std::uint32_t forecastColor = Rgb(204, 204, 255);
    // CALENDAR_NOTES: the selected day's detail panel
    std::uint32_t notesDateColor = Rgb(255, 255, 0);
    std::uint32_t notesSepColor = Rgb(196, 196, 196);
    std::uint32_t notesWxColor = Rgb(255, 255, 255);
    // NAVIGATION
    std::string navigationImage;
    std::uint32_t navBackColor = Rgb(0, 0, 0);
    std::uint32_t navTextColor = Rgb(255, 255, 255);
    std::uint32_t severeColor = Rgb(255, 0, 0);
    std::uint32_t navHiliteColor = Rgb(255, 255, 0);
    std::uint32_t clockColorOn = Rgb(0, 176, 0);
    std::uint32_t clockColorOff = Rgb(0, 54, 0);
    // WEATHER_HTML
    std::string styleCommon = kDefaultStyleCommon;
    std::string styleForecast = kDefaultStyleForecast;
    std::string styleCurrent = kDefaultStyleCurrent;
    std::string styleHourly = kDefaultStyleHourly;

    bool operator==(const ThemeFields& other) const = default;
};

// One key of a theme file, in the order a theme is read.
struct ThemeKey {
    enum class Type { Path, Text, Int32, Size8, Color };
    const char* section;
    const char* key;
    Type type;
};
std::span<const ThemeKey> ThemeKeys();

// The theme in force: images, fonts, colours and the weather pages' style sheets.
class Theme {
public:
    // Defaults only; nothing is read.
    Theme() = default;

    // Loads the theme the "General"/"Theme" setting names, unless it names a pack (ThemePack
    // opens that and loads the month's theme). A theme that cannot be read keeps the defaults.
    void LoadFromSettings(const SettingsStore& settings);

    // Resets every field to its default and reads the file. An empty path or a file that cannot
    // be read fails and leaves the theme as it was. Nothing is redrawn here.
    bool Load(const std::string& path);
    void ResetToDefaults() { m_fields = ThemeFields{}; }

    const std::string& Path() const { return m_fields.themePath; }
    const ThemeFields& Fields() const { return m_fields; }

private:
    ThemeFields m_fields;
};

// The theme setting: "General"/"Theme", default ProgramFolder() + "/Themes/BlueSky.wct".
std::string ThemeSettingPath(const SettingsStore& settings);
void StoreThemeSetting(SettingsStore& settings, const std::string& path);

// A path named in a theme or pack file, made usable: empty stays empty, "/..." is absolute,
// anything else is relative to the folder of ownerFile (Windows separators are accepted).
std::string ResolveThemeFilePath(std::string_view value, std::string_view ownerFile);

// Whether the file name's extension is "wtp", in any letter case.
bool IsThemePack(std::string_view path);

} // namespace daybrook
