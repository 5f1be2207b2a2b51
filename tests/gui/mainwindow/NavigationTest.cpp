// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/frame/AppView.h"
#include "gui/frame/StoreSignals.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/NavButton.h"
#include "gui/mainwindow/SegmentClock.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/weather/ViewWeather.h"
#include "themes/Theme.h"
#include "themes/ThemeViews.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class NavigationTest : public test::GuiTest {};

TEST_F(NavigationTest, DetailLinesFollowTheirKeywordsAndEmptyOnesCloseTheGap)
{
    InstallCurrentConditions();
    StoreSettings([](SettingsStore& settings) { settings.Set(setting::kNavLines[1], "uv"); });
    test::TestFrame window(Services());
    MainWindow& frame = *window;
    frame.show();
    ViewNavigation* panel = frame.Navigation();
    EXPECT_EQ(panel->LineText(1), QStringLiteral("58% Humidity"));
    EXPECT_EQ(panel->LineText(2), QStringLiteral("UV: 0 (Low)"));
    EXPECT_EQ(panel->LineText(3), QStringLiteral("Visibility: 10.0 mi"));
    EXPECT_EQ(panel->LineText(4), QStringLiteral("Wind: WNW 10mph"));
    EXPECT_EQ(panel->findChild<QLabel*>("temperature")->text(), QString::fromUtf8("72° (68°) F"));
    auto* line3 = panel->findChild<QLabel*>("navLine3");
    const int line3Top = line3->y();

    window.Context().settings.Set(setting::kNavLines[1], "Pressure");
    panel->RefreshConditions();
    EXPECT_TRUE(panel->LineText(2).isEmpty());
    EXPECT_FALSE(panel->findChild<QLabel*>("navLine2")->isVisible());
    EXPECT_LT(line3->y(), line3Top); // the lines below moved up into the gap
    EXPECT_TRUE(panel->findChild<QLabel*>("alert")->isVisible());
}

// German names are longer ("Erinnerungen"): at the panel's narrowest every button's name still
// fits beside its picture, in bold as when selected; the detail lines speak German too.
TEST_F(NavigationTest, InGermanEveryButtonNameFitsTheNarrowestPanel)
{
    const test::InGerman german;
    ASSERT_TRUE(german.Installed());
    InstallCurrentConditions();
    test::TestFrame window(Services());
    MainWindow& frame = *window;
    frame.show();
    ViewNavigation* panel = frame.Navigation();
    // The panel is set to its minimum width, the narrowest any button will get.
    panel->resize(panel->minimumWidth(), panel->height());
    for (const char* name : {"calendarButton", "weatherButton", "remindersButton", "todoButton"}) {
        auto* button = panel->findChild<NavButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        // The bold width is checked, the widest a name gets, since the selected button's name is
        // drawn in bold.
        QFont bold = button->font();
        bold.setBold(true);
        // The name is drawn from 28 px to 4 px before the right edge.
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(button->text()), button->width() - 32)
            << button->text().toStdString() << " in " << button->width() << " px";
    }
    EXPECT_EQ(panel->findChild<QAbstractButton*>("remindersButton")->text(),
              QStringLiteral("Erinnerungen"));
    EXPECT_EQ(panel->LineText(1), QStringLiteral("58% Luftfeuchte"));
    EXPECT_EQ(panel->LineText(3), QStringLiteral("Sichtweite: 10.0 mi"));
}

// The panel's button stays hidden with a location and weather data; the command lives on in the
// menu with its key.
TEST_F(NavigationTest, UpdateWeatherButtonStaysHiddenAndTheCommandStays)
{
    InstallCurrentConditions();
    // With a location and conditions both present, the button would have reason to show; it must
    // stay hidden even after a refresh.
    StoreSettings([](SettingsStore& settings) { settings.Set(setting::kLocationId, "US0001"); });
    test::TestFrame window(Services());
    MainWindow& frame = *window;
    frame.show();
    auto* button = frame.Navigation()->findChild<QAbstractButton*>("updateWeather");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    frame.Navigation()->RefreshConditions();
    EXPECT_FALSE(button->isVisible());
    QAction* update = frame.Action("updateWeather");
    ASSERT_NE(update, nullptr);
    EXPECT_TRUE(update->isEnabled());
    EXPECT_EQ(update->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
}

// The reminders and todo lists wear the theme's navigation colours (rows and text), at start and
// after each theme change.
TEST_F(NavigationTest, RemindersAndTodoListsTakeTheThemesNavigationColours)
{
    const std::string themes = std::string(DAYBROOK_PROGRAM_DIR) + "/Themes/";
    // The theme is stored before start, so its colours must already be on the lists when the frame
    // first shows.
    StoreSettings(
        [&](SettingsStore& settings) { settings.Set(setting::kTheme, themes + "BlueSky.wct"); });
    test::TestFrame window(Services());
    MainWindow& frame = *window;
    frame.show();
    QWidget* lists[] = {frame.View(ViewId::Reminders)->findChild<QTreeView*>(),
                        frame.View(ViewId::Todo)->findChild<QTreeView*>()};
    // Both the Active and Inactive row colours are checked, so a list without focus keeps the
    // theme too.
    const auto expectColours = [&](const QColor& back, const QColor& text) {
        for (QWidget* list : lists) {
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->palette().color(QPalette::Active, QPalette::Base), back);
            EXPECT_EQ(list->palette().color(QPalette::Inactive, QPalette::Base), back);
            EXPECT_EQ(list->palette().color(QPalette::Active, QPalette::Text), text);
        }
    };
    expectColours(QColor(30, 92, 160), QColor(255, 255, 255));
    // The theme is loaded and then pushed to the views; only the second call reaches the lists.
    ASSERT_TRUE(window.Context().theme.Load(themes + "Midnight.wct"));
    window.Context().themeViews.ApplyToViews(window.Context().theme);
    expectColours(QColor(12, 18, 48), QColor(214, 220, 245));
}

TEST_F(NavigationTest, NewConditionsReachThePanelAndTheStatusPanesAfterTheUpdatersEvent)
{
    InstallCurrentConditions();
    test::TestFrame window(Services());
    MainWindow& frame = *window;
    frame.show();
    auto* temperature = frame.Navigation()->findChild<QLabel*>("temperature");
    auto* location = frame.findChild<QLabel*>("locationPane");
    ASSERT_NE(location, nullptr);
    ASSERT_EQ(temperature->text(), QString::fromUtf8("72° (68°) F"));
    ASSERT_FALSE(location->text().isEmpty());

    struct Case {
        WeatherChange::Kind kind;
        bool refreshes;
    };
    // An alert's news comes with the conditions that carry it: it alone refreshes nothing here.
    for (const Case& c :
         {Case{WeatherChange::Kind::Alert, false}, Case{WeatherChange::Kind::Conditions, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Clearing the current conditions makes any refresh empty the temperature, which shows
        // whether a refresh took place.
        window.Context().weather.Current().Clear();
        window.Context().weather.Changes().Announce({c.kind});
        // The announcement itself updates nothing; the panel and panes change only once the queued
        // event runs.
        EXPECT_FALSE(temperature->text().isEmpty()); // not within the announcement
        QCoreApplication::processEvents();
        // An Alert change leaves the temperature as it was, while a Conditions change empties it.
        EXPECT_EQ(temperature->text().isEmpty(), c.refreshes);
    }
    // The location pane emptied together with the panel in the Conditions case.
    EXPECT_TRUE(location->text().isEmpty());
}

TEST_F(NavigationTest, ChoosingTheShownViewAgainChangesNothing)
{
    test::TestFrame window(Services());
    MainWindow& frame = *window;
    frame.show();
    auto* weather = static_cast<ViewWeather*>(frame.View(ViewId::Weather));
    auto* button = frame.Navigation()->findChild<QAbstractButton*>("weatherButton");
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(frame.ShownView(), ViewId::Weather);
    ASSERT_TRUE(weather->IsActive());
    // The active flag is reset by hand, so a second activation would show up as true again.
    weather->OnActivateView(false); // any further activation call would set it again
    QTest::mouseClick(button, Qt::LeftButton);
    // Choosing the shown view again leaves the flag false, so no second activation took place, yet
    // the view stays shown and selected.
    EXPECT_FALSE(weather->IsActive());
    EXPECT_TRUE(weather->isVisible());
    EXPECT_EQ(frame.Navigation()->SelectedView(), ViewId::Weather);

    QTest::mouseClick(frame.Navigation()->findChild<QAbstractButton*>("todoButton"),
                      Qt::LeftButton);
    EXPECT_FALSE(weather->isVisible());
    EXPECT_TRUE(frame.View(ViewId::Todo)->isVisible());
}

TEST_F(NavigationTest, PassingMidnightMovesTheTodayFrameAndTheEndedMonth)
{
    test::FixedClock clock(2025, 1, 31, 23, 59, 58);
    test::TestFrame window(Services());
    MainWindow& frame = *window;
    frame.show();
    CalendarViewBase* calendar = frame.Calendar();
    ASSERT_EQ(calendar->Today(), CalDate(2025, 1, 31));
    // Three seconds past 23:59:58 on 31 January is 00:00:01 on 1 February.
    clock.Advance(3);
    // The tick is called directly, so the test does not wait on the panel's timer.
    frame.Navigation()->OnClockTick();
    EXPECT_EQ(calendar->Today(), CalDate(2025, 2, 1));
    // The month ending at midnight makes the calendar move on to February along with today.
    EXPECT_EQ(calendar->ShownMonth(), CalDate(2025, 2, 1));
    EXPECT_EQ(frame.Navigation()->findChild<SegmentClock*>("clock")->Text(),
              QStringLiteral("00:00"));
}

} // namespace
} // namespace daybrook
