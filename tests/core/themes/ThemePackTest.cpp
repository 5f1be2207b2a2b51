// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "themes/ThemePack.h"

#include "base/SettingsStore.h"
#include "support/TestSupport.h"
#include "themes/Theme.h"
#include "themes/ThemeViews.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

const std::string kThemes = std::string(DAYBROOK_TEST_DATA) + "/themes/";

// Records which views were told, in order, and the theme path each saw.
struct ViewLog {
    std::vector<std::string> calls;

    void AttachAll(ThemeViews& views)
    {
        // Attached out of order on purpose: the telling order is fixed, not the attach order.
        for (auto [view, name] : {std::pair{ThemeView::Todo, "todo"},
                                  {ThemeView::Navigation, "navigation"},
                                  {ThemeView::Reminders, "reminders"},
                                  {ThemeView::Calendar, "calendar"},
                                  {ThemeView::Weather, "weather"}}) {
            views.Attach(view,
                         [this, name = std::string(name)](const Theme&) { calls.push_back(name); });
        }
    }
};

class ThemePackTest : public ::testing::Test {
protected:
    test::SandboxFolders m_folders;
    SettingsStore m_settings;
    Theme m_theme;
    ThemeViews m_views;
    ThemePack m_pack{m_theme, m_views, m_settings};
    std::vector<std::string> m_applied; // theme path at each Apply to views

    void SetUp() override
    {
        m_views.Attach(ThemeView::Calendar,
                       [this](const Theme& theme) { m_applied.push_back(theme.Path()); });
    }
};

TEST(ThemeViewsTest, TellsTheViewsInTheirOrderAndSkipsMissingOnes)
{
    ThemeViews views;
    ViewLog log;
    log.AttachAll(views);
    const Theme theme;
    views.ApplyToViews(theme);
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"calendar", "navigation", "weather", "reminders", "todo"}));

    log.calls.clear();
    views.Detach(ThemeView::Navigation);
    views.Detach(ThemeView::Todo);
    EXPECT_FALSE(views.IsAttached(ThemeView::Todo));
    views.ApplyToViews(theme);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"calendar", "weather", "reminders"}));
}

TEST_F(ThemePackTest, SwitchesThemeByMonthAndKeepsItForMonthsWithoutOne)
{
    ASSERT_TRUE(m_pack.Open(kThemes + "SKY.WTP"));
    ASSERT_TRUE(m_pack.IsLoaded());

    m_pack.OnMonthShown(CalDate(2007, 1, -1));
    EXPECT_EQ(m_theme.Path(), kThemes + "Full/Full.wct");
    EXPECT_EQ(m_theme.Fields().gridColor, Rgb(25, 26, 27));

    // No February: January's theme stays, and the views are not bothered.
    m_pack.OnMonthShown(CalDate(2007, 2, -1));
    EXPECT_EQ(m_theme.Path(), kThemes + "Full/Full.wct");

    m_pack.OnMonthShown(CalDate(2007, 3, -1));
    EXPECT_EQ(m_theme.Path(), kThemes + "GridOnly.wct");

    // April and May name themes that cannot be read: the previous theme stays.
    EXPECT_FALSE(m_pack.ApplyMonth(CalDate(2007, 4, 1)));
    EXPECT_FALSE(m_pack.ApplyMonth(CalDate(2007, 5, 1)));
    EXPECT_EQ(m_theme.Path(), kThemes + "GridOnly.wct");

    EXPECT_EQ(m_applied,
              (std::vector<std::string>{kThemes + "Full/Full.wct", kThemes + "GridOnly.wct"}));
}

TEST_F(ThemePackTest, ClosedOrUnreadablePackSwitchesNothing)
{
    EXPECT_FALSE(m_pack.ApplyMonth(CalDate(2007, 1, 1))); // nothing open yet
    ASSERT_TRUE(m_pack.Open(kThemes + "SKY.WTP"));

    EXPECT_FALSE(m_pack.Open(""));
    EXPECT_FALSE(m_pack.Open(kThemes + "Missing.wtp"));
    EXPECT_EQ(m_pack.Path(), kThemes + "SKY.WTP");
    EXPECT_TRUE(m_pack.IsLoaded());

    m_pack.Close();
    EXPECT_FALSE(m_pack.IsLoaded());
    EXPECT_EQ(m_pack.Path(), kThemes + "SKY.WTP");
    m_pack.OnMonthShown(CalDate(2007, 1, -1));
    EXPECT_EQ(m_theme.Path(), "");
    EXPECT_TRUE(m_applied.empty());
}

TEST_F(ThemePackTest, ChoosingAThemeOrAPackInTheOpenDialog)
{
    using Filter = ThemeFileFilter;
    const struct {
        const char* path;
        Filter filter;
        bool pack;
    } choices[] = {
        {"/t/SKY.WTP", Filter::ThemesAndPacks, true},
        {"/t/Sky.wct", Filter::ThemesAndPacks, false},
        {"/t/Sky.wct", Filter::Packs, true},
        {"/t/SKY.WTP", Filter::Themes, false},
    };
    for (const auto& c : choices)
        EXPECT_EQ(ChoiceIsPack(c.path, c.filter), c.pack) << c.path;

    // A pack with the first filter: stored as the setting and the shown month's theme applied.
    ASSERT_TRUE(
        m_pack.OpenChosen(kThemes + "SKY.WTP", Filter::ThemesAndPacks, CalDate(2007, 3, -1)));
    EXPECT_EQ(ThemeSettingPath(m_settings), kThemes + "SKY.WTP");
    EXPECT_EQ(m_theme.Path(), kThemes + "GridOnly.wct");

    // A theme that cannot be read changes nothing: the pack keeps switching.
    EXPECT_FALSE(m_pack.OpenChosen(kThemes + "Missing.wct", Filter::Themes, CalDate(2007, 3, -1)));
    EXPECT_TRUE(m_pack.IsLoaded());
    EXPECT_EQ(ThemeSettingPath(m_settings), kThemes + "SKY.WTP");

    // A theme file ends the switching and becomes the setting.
    ASSERT_TRUE(m_pack.OpenChosen(kThemes + "Full/Full.wct", Filter::Themes, CalDate(2007, 3, -1)));
    EXPECT_FALSE(m_pack.IsLoaded());
    EXPECT_EQ(ThemeSettingPath(m_settings), kThemes + "Full/Full.wct");
    m_pack.OnMonthShown(CalDate(2007, 1, -1));
    EXPECT_EQ(m_theme.Path(), kThemes + "Full/Full.wct");

    EXPECT_EQ(m_applied,
              (std::vector<std::string>{kThemes + "GridOnly.wct", kThemes + "Full/Full.wct"}));
}

TEST_F(ThemePackTest, PackChosenEarlierIsOpenedAgainAtStart)
{
    StoreThemeSetting(m_settings, kThemes + "SKY.WTP");
    test::FixedClock clock(2008, 1, 20, 9, 30);
    // The start-up: the theme from the setting (a pack: nothing), then the pack it names.
    Theme theme;
    theme.LoadFromSettings(m_settings);
    ThemeViews views;
    ViewLog log;
    log.AttachAll(views);

    ThemePack pack(theme, views, m_settings);
    EXPECT_FALSE(pack.IsLoaded()) << "nothing is read before the start";
    pack.StartFromSetting(CalDate::Today());
    EXPECT_TRUE(pack.IsLoaded());
    EXPECT_EQ(theme.Path(), kThemes + "Full/Full.wct"); // January's theme
    // Views made before the pack was read take the month's theme too.
    EXPECT_EQ(log.calls.size(), 5u);
}

} // namespace
} // namespace daybrook
