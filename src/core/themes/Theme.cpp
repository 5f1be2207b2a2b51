// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "themes/Theme.h"

#include "base/SettingsStore.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <variant>

namespace daybrook {

// Each default sheet is the starting value of the matching ThemeFields style member, so a theme
// whose WEATHER_HTML Style_* key is missing or empty keeps this text.
const char* const kDefaultStyleCommon = ".cBody { background-color:#FFFFFF; color:#000000; }";

const char* const kDefaultStyleCurrent =
    ".cTemp { font-size: 25px; color:#299AD5; font-weight:bold;} \n"
    ".cFlik { color:#299AD5; } \n"
    ".cCC   { color:#299AD5; } \n"
    ".cHmid,  .cVis,  .cUv,  .cDewp,  .cBar,  .cWind,  .cWindGust,  .cSunr,  .cSuns  { font-size: "
    ".8em; } \n"
    ".cHmidT, .cVisT, .cUvT, .cDewpT, .cBarT, .cWindT, .cWindGustT, .cSunrT, .cSunsT { "
    "font-weight:bold; } \n"
    ".cHmidV, .cVisV, .cUvV, .cDewpV, .cBarV, .cWindV, .cWindGustV, .cSunrV, .cSunsV { ; } \n\n"
    ".cTime { font-size: .9em; } \n"
    ".cLoc  { font-size: .9em; }"
    ".cWeatherCom { background-color:#ECF0FC; color:#000000; }"
    ".cSwa  { color: #CC0000; }";

const char* const kDefaultStyleForecast =
    ".cHdr { background-color:#A6BBC7; color:#455B73; } \n\n"
    ".cDay,.cCond,.cHiLo,.cPrecip,.cWind,.cDetail { border-bottom:1px solid #293480; } \n\n"
    ".cDay,.cCond,.cHiLo,.cPrecip,.cWind { background-color:#ECF0FC; color:#000000; } \n"
    ".cDetail {background-color:#DBE3FB; color:#000000;}"
    ".cWeatherCom { background-color:#ECF0FC; color:#000000; }";

const char* const kDefaultStyleHourly =
    ".cHdr { background-color:#A6BBC7; color:#455B73; } \n\n"
    ".cHour,.cCond,.cTemp,.cFlik,.cDewp,.cPrecip,.cHumid,.cWind { border-bottom:1px solid #293480; "
    "} \n\n"
    ".cHour  { font-size: .8em; background-color:#ECF0FC; color:#299AD5; font-weight:bold;} \n"
    ".cTemp,.cCond,.cFlik,.cDewp,.cPrecip,.cHumid,.cWind { background-color:#ECF0FC; "
    "color:#000000; }"
    ".cWeatherCom { background-color:#ECF0FC; color:#000000; }";
namespace {
using Member = std::variant<std::string ThemeFields::*, std::int32_t ThemeFields::*,
                            std::uint8_t ThemeFields::*, std::uint32_t ThemeFields::*>;

// Pairs one theme file key with the ThemeFields member it fills. The variant holds a pointer to a
// member of one of four types, and key.type decides which alternative ReadValue takes out of it:
// Path and Text need a std::string member, Int32 an int32_t, Size8 a uint8_t and Color a uint32_t.
// A binding whose type and member disagree makes std::get throw std::bad_variant_access while a
// theme is read.
struct KeyBinding {
    ThemeKey key;
    Member member;
};

using T = ThemeKey::Type;
using F = ThemeFields;

// Read in this order; every key that is missing or empty keeps its default.
const std::array kBindings = {
    KeyBinding{{"CALENDAR_BG", "ImagePath", T::Path}, &F::calendarImage},
    KeyBinding{{"CALENDAR_HEADER", "BmpStartY", T::Int32}, &F::headerStartY},
    KeyBinding{{"CALENDAR_HEADER", "BmpHeight", T::Int32}, &F::headerHeight},
    KeyBinding{{"CALENDAR_HEADER", "BmpStartX", T::Int32}, &F::headerStartX},
    KeyBinding{{"CALENDAR_HEADER", "BmpWidth", T::Int32}, &F::headerWidth},
    KeyBinding{{"CALENDAR_HEADER", "BackColor", T::Color}, &F::headerBackColor},
    KeyBinding{{"CALENDAR_HEADER", "BlendValue", T::Size8}, &F::headerBlend},
    KeyBinding{{"CALENDAR_HEADER", "MonthFont", T::Text}, &F::monthFont},
    KeyBinding{{"CALENDAR_HEADER", "MonthSize", T::Size8}, &F::monthSize},
    KeyBinding{{"CALENDAR_HEADER", "MonthColor", T::Color}, &F::monthColor},
    KeyBinding{{"CALENDAR_HEADER", "YearFont", T::Text}, &F::yearFont},
    KeyBinding{{"CALENDAR_HEADER", "YearSize", T::Size8}, &F::yearSize},
    KeyBinding{{"CALENDAR_HEADER", "YearColor", T::Color}, &F::yearColor},
    KeyBinding{{"CALENDAR_HEADER", "MiniFont", T::Text}, &F::miniFont},
    KeyBinding{{"CALENDAR_HEADER", "MiniSize", T::Size8}, &F::miniSize},
    KeyBinding{{"CALENDAR_HEADER", "MiniColor", T::Color}, &F::miniColor},
    KeyBinding{{"CALENDAR_HEADER", "MiniDaysColor", T::Color}, &F::miniDaysColor},
    KeyBinding{{"CALENDAR_DOW", "BackColor", T::Color}, &F::dowBackColor},
    KeyBinding{{"CALENDAR_DOW", "TextColor", T::Color}, &F::dowTextColor},
    KeyBinding{{"CALENDAR_BODY", "BackColor", T::Color}, &F::bodyBackColor},
    KeyBinding{{"CALENDAR_BODY", "GridColor", T::Color}, &F::gridColor},
    KeyBinding{{"CALENDAR_BODY", "CurMonthColor", T::Color}, &F::curMonthColor},
    KeyBinding{{"CALENDAR_BODY", "NonMonthColor", T::Color}, &F::nonMonthColor},
    KeyBinding{{"CALENDAR_BODY", "NotesColor", T::Color}, &F::notesColor},
    KeyBinding{{"CALENDAR_BODY", "RemindTickColor", T::Color}, &F::remindTickColor},
    KeyBinding{{"CALENDAR_BODY", "HiliteTodayColor", T::Color}, &F::hiliteTodayColor},
    KeyBinding{{"CALENDAR_BODY", "HiliteSelectColor", T::Color}, &F::hiliteSelectColor},
    KeyBinding{{"CALENDAR_BODY", "EventsFont", T::Text}, &F::eventsFont},
    KeyBinding{{"CALENDAR_BODY", "EventsSize", T::Size8}, &F::eventsSize},
    KeyBinding{{"CALENDAR_BODY", "EventsColor", T::Color}, &F::eventsColor},
    KeyBinding{{"CALENDAR_BODY", "ForecastFont", T::Text}, &F::forecastFont},
    KeyBinding{{"CALENDAR_BODY", "ForecastSize", T::Size8}, &F::forecastSize},
    KeyBinding{{"CALENDAR_BODY", "ForecastColor", T::Color}, &F::forecastColor},
    KeyBinding{{"CALENDAR_NOTES", "NotesDateColor", T::Color}, &F::notesDateColor},
    KeyBinding{{"CALENDAR_NOTES", "NotesSepColor", T::Color}, &F::notesSepColor},
    KeyBinding{{"CALENDAR_NOTES", "NotesWxColor", T::Color}, &F::notesWxColor},
    KeyBinding{{"NAVIGATION", "ImagePath", T::Path}, &F::navigationImage},
    KeyBinding{{"NAVIGATION", "BackColor", T::Color}, &F::navBackColor},
    KeyBinding{{"NAVIGATION", "TextColor", T::Color}, &F::navTextColor},
    KeyBinding{{"NAVIGATION", "SevereColor", T::Color}, &F::severeColor},
    KeyBinding{{"NAVIGATION", "HiliteColor", T::Color}, &F::navHiliteColor},
    KeyBinding{{"NAVIGATION", "ClockColorOn", T::Color}, &F::clockColorOn},
    KeyBinding{{"NAVIGATION", "ClockColorOff", T::Color}, &F::clockColorOff},
    KeyBinding{{"WEATHER_HTML", "Style_Common", T::Text}, &F::styleCommon},
    KeyBinding{{"WEATHER_HTML", "Style_Forecast", T::Text}, &F::styleForecast},
    KeyBinding{{"WEATHER_HTML", "Style_Current", T::Text}, &F::styleCurrent},
    KeyBinding{{"WEATHER_HTML", "Style_Hourly", T::Text}, &F::styleHourly},
};

// Built once from kBindings, in the same order, so ThemeKeys can hand out the section, key and
// type of every entry without exposing the member pointers, which stay in this file.
const std::array<ThemeKey, kBindings.size()> kKeys = [] {
    std::array<ThemeKey, kBindings.size()> keys{};
    std::transform(kBindings.begin(), kBindings.end(), keys.begin(),
                   [](const KeyBinding& binding) { return binding.key; });
    return keys;
}();

// Stores one non-empty value into the member the binding names, converting it by the key's type.
void ReadValue(ThemeFields& fields, const KeyBinding& binding, const std::string& value,
               const std::string& themePath)
{
    switch (binding.key.type) {
    case T::Path:
        // Paths are resolved against the theme file's own location, so a relative image name
        // follows the theme wherever it is installed.
        fields.*std::get<std::string F::*>(binding.member) = ResolveThemeFilePath(value, themePath);
        break;
    case T::Text:
        fields.*std::get<std::string F::*>(binding.member) = value;
        break;
    case T::Int32:
        fields.*std::get<std::int32_t F::*>(binding.member) = AtoI(value);
        break;
    case T::Size8:
        // Only the low 8 bits of AtoI's result are kept: "300" gives 300 & 0xFF = 44, not 255.
        fields.*std::get<std::uint8_t F::*>(binding.member) =
            static_cast<std::uint8_t>(AtoI(value) & 0xFF);
        break;
    case T::Color: {
        // The member still holds its default here, and that value is passed to ParseColorText
        // together with the text.
        std::uint32_t& color = fields.*std::get<std::uint32_t F::*>(binding.member);
        color = ParseColorText(value, color);
        break;
    }
    }
}
} // namespace

std::span<const ThemeKey> ThemeKeys()
{
    return kKeys;
}

void Theme::LoadFromSettings(const SettingsStore& settings)
{
    const std::string path = ThemeSettingPath(settings);
    // A pack is opened by ThemePack, which then loads the month's theme.
    if (!IsThemePack(path))
        Load(path);
}

// Reads into a local IniFile first, so an empty path or an unreadable file returns before m_fields
// is touched and the previous theme stays in force.
bool Theme::Load(const std::string& path)
{
    if (path.empty())
        return false;
    IniFile file;
    if (!file.Load(path, false))
        return false;
    // Reset only once the file has loaded: keys the new theme omits must show the defaults, not
    // values left over from the theme loaded before.
    m_fields = ThemeFields{};
    // Set before the loop so Path() names the new file even when every key is missing.
    m_fields.themePath = path;
    for (const KeyBinding& binding : kBindings) {
        // Each key is looked up by section and key name, in kBindings order; empty results are
        // skipped so the default set just above survives.
        const std::string value = file.GetString(binding.key.section, binding.key.key);
        if (!value.empty())
            ReadValue(m_fields, binding, value, path);
    }
    return true;
}

std::string ThemeSettingPath(const SettingsStore& settings)
{
    return settings.Get(setting::kTheme);
}

void StoreThemeSetting(SettingsStore& settings, const std::string& path)
{
    settings.Set(setting::kTheme, path);
}

// Resolves a path against the folder of ownerFile. For example, value "img\bg.bmp" with owner
// "/t/x.wct" gives "/t/img/bg.bmp". A value starting with '/' is returned unchanged.
std::string ResolveThemeFilePath(std::string_view value, std::string_view ownerFile)
{
    if (value.empty() || value.front() == '/')
        return std::string(value);
    // A single leading backslash is dropped and the rest is treated as relative: "\img\a.bmp"
    // becomes "img/a.bmp" under the owner's folder, not a path from the root.
    if (value.front() == '\\')
        value.remove_prefix(1);
    std::string relative(value);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::size_t slash = ownerFile.rfind('/');
    // An owner with no '/' gives an empty folder, so the result is just the relative text, for
    // example "img/bg.bmp".
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : ownerFile.substr(0, slash + 1);
    return std::string(folder) + relative;
}

bool IsThemePack(std::string_view path)
{
    // Only the last path component is inspected, so a dot in a folder name ("/a.wtp/theme") does
    // not count as an extension.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // The extension is whatever follows the last dot: "x.WTP" and ".wtp" both count as packs,
    // while "wtp" with no dot does not.
    return dot != std::string_view::npos && EqualsIgnoreCase(name.substr(dot + 1), "wtp");
}

} // namespace daybrook
