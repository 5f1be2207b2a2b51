// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "themes/ThemePack.h"

#include "themes/Theme.h"
#include "themes/ThemeViews.h"

namespace daybrook {

const char* EnglishMonthName(int month)
{
    static constexpr const char* kNames[] = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
    // Index month - 1, so 1 gives "January"; any value outside 1..12 gives the empty string.
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

bool ChoiceIsPack(const std::string& path, ThemeFileFilter filter)
{
    switch (filter) {
    case ThemeFileFilter::Packs:
        return true;
    case ThemeFileFilter::ThemesAndPacks:
        return IsThemePack(path);
    case ThemeFileFilter::Themes:
        break;
    }
    return false;
}

// m_pack starts as an empty IniFile and Open only ever replaces it with a loaded one, so it is
// never null and IsLoaded reads false until a pack opens.
ThemePack::ThemePack(Theme& theme, ThemeViews& views, SettingsStore& settings)
    : m_theme(theme), m_views(views), m_settings(settings), m_pack(std::make_unique<IniFile>())
{
}

ThemePack::~ThemePack() = default;

bool ThemePack::Open(const std::string& path)
{
    if (path.empty())
        return false;
    // The new pack is read into its own object first, so a failed read leaves m_pack and m_path as
    // they were.
    auto pack = std::make_unique<IniFile>();
    if (!pack->Load(path, false))
        return false;
    m_pack = std::move(pack);
    m_path = path;
    return true;
}

void ThemePack::Close()
{
    m_pack->Clear();
}

bool ThemePack::IsLoaded() const
{
    // A pack counts as loaded while it has at least one section; Close empties it, which makes
    // this false.
    return !m_pack->AllSections().empty();
}

bool ThemePack::ApplyMonth(const CalDate& date)
{
    if (!IsLoaded())
        return false;
    // The month's entry sits in the MONTH section under the English month name, and its path is
    // resolved against the pack file's own location.
    const std::string value = m_pack->GetString("MONTH", EnglishMonthName(date.Month()));
    if (value.empty())
        return false;
    return m_theme.Load(ResolveThemeFilePath(value, m_path));
}

void ThemePack::OnMonthShown(const CalDate& shown)
{
    if (IsLoaded() && ApplyMonth(shown))
        m_views.ApplyToViews(m_theme);
}

void ThemePack::StartFromSetting(const CalDate& today)
{
    const std::string path = ThemeSettingPath(m_settings);
    // A setting that names a plain theme is left to Theme::LoadFromSettings; an unreadable pack
    // leaves the theme and the views as they are.
    if (!IsThemePack(path) || !Open(path))
        return;
    // Views made before the pack was read still show the defaults.
    if (ApplyMonth(today))
        m_views.ApplyToViews(m_theme);
}

bool ThemePack::OpenChosen(const std::string& path, ThemeFileFilter filter,
                           const CalDate& shownMonth)
{
    if (ChoiceIsPack(path, filter)) {
        if (!Open(path))
            return false;
        // Stored as soon as the pack opens, whether or not the shown month then has a theme that
        // loads.
        StoreThemeSetting(m_settings, path);
        OnMonthShown(shownMonth);
        return true;
    }
    // Load first: a theme that cannot be read must not stop the pack's switching either.
    if (!m_theme.Load(path))
        return false;
    // Closed only after the new theme has loaded, so the pack stops switching months and cannot
    // overwrite the chosen theme on the next month change.
    Close();
    m_views.ApplyToViews(m_theme);
    StoreThemeSetting(m_settings, m_theme.Path());
    return true;
}

} // namespace daybrook
