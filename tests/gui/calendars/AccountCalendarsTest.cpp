// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/AccountCalendars.h"

#include "calendar/SpecialEventList.h"
#include "db/DbCalendars.h"
#include "db/DbEvents.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/calendars/CalendarEventDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/options/OptionsContext.h"
#include "gui/options/PageOptionsSync.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Drives the account calendar feature end to end through the GUI and checks the results in the
// database. The fixture fixes the clock, starts the app, writes three calendars and their raw
// iCalendar events straight into the database, then reloads the account calendar store so it picks
// them up. Each test acts the way a user would, by double-clicking cells in the month view,
// answering dialogs through the prompter's scripts or ticking options on the sync page. It then
// checks the month listing, the spoken text and the stored rows. Ics builds each event's text,
// turning every newline in the property lines into CRLF and wrapping them in one VEVENT.
std::string Ics(const std::string& uid, const std::string& lines)
{
    std::string ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
        "\r\nDTSTAMP:20250101T000000Z\r\n";
    for (const char c : lines)
        ics += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return ics + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The program started on Saturday, March 15, 2025, with three calendars of the account: "Work"
// (writable, blue) with a weekly standup and a dentist's appointment on Tuesday the 18th,
// "Holidays" (read-only, red) with a day on Thursday the 20th, and "Hidden", not shown.
class AccountCalendarsTest : public test::GuiTest {
protected:
    // The app must be started before Calendar and Put run, because both reach the database through
    // the frame's context. Each calendar is created before its events because Put reads the id
    // from the returned row. Reload comes last so the store sees rows that were written around it.
    AccountCalendarsTest() : m_clock(2025, 3, 15, 10, 0)
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        m_work = Calendar("Work", 0x3366CC, false, true);
        m_holidays = Calendar("Holidays", 0xCC3333, true, true);
        m_hidden = Calendar("Hidden", 0x00AA00, false, false);
        // The first start, 4 March 2025, is a Tuesday, so the weekly rule also lands on the 18th
        // and the 25th.
        Put(m_work, "standup",
            "SUMMARY:Standup\nDTSTART:20250304T090000\nDURATION:PT15M\n"
            "RRULE:FREQ=WEEKLY");
        // The attendee and the custom X- property are never shown in the dialog; the edit test
        // checks that they survive a save.
        Put(m_work, "dentist",
            "SUMMARY:Dentist\nDTSTART:20250318T140000\nDTEND:20250318T150000\n"
            "ATTENDEE;CN=Dr Bloom:mailto:bloom@example.org\nX-PHONE-TAG:health");
        // A DATE value has no time, so the month shows only the summary, "Spring Day".
        Put(m_holidays, "spring", "SUMMARY:Spring Day\nDTSTART;VALUE=DATE:20250320");
        // This falls at noon on the same Tuesday, but it stays off the month until its calendar is
        // shown.
        Put(m_hidden, "secret", "SUMMARY:Secret\nDTSTART:20250318T120000");
        EXPECT_TRUE(Context().accountCalendars.Reload());
    }

    // The address is built from the name, so each of the three calendars gets a distinct address.
    CalendarRow Calendar(const std::string& name, std::uint32_t rgb, bool readOnly, bool shown)
    {
        CalendarRow row;
        row.address = "https://dav.example/" + name + "/";
        row.displayName = name;
        row.rgb = rgb;
        row.readOnly = readOnly;
        row.shown = shown;
        EXPECT_TRUE(DbCalendars(Context().database).Upsert(row));
        return row;
    }

    // Every event is stored with the same quoted etag "1".
    void Put(const CalendarRow& calendar, const std::string& uid, const std::string& lines)
    {
        StoredEvent event;
        event.calendarId = calendar.id;
        event.uid = uid;
        event.ics = Ics(uid, lines);
        event.etag = "\"1\"";
        EXPECT_TRUE(DbEvents(Context().database).Put(event));
    }

    MainWindow& Frame() { return *m_app->Frame(); }
    AppContext& Context() { return Frame().Context(); }
    ViewCalendar& View() { return *dynamic_cast<ViewCalendar*>(Frame().Calendar()); }

    // What the day's cell lists below its event line.
    std::vector<std::string> Listed(const CalDate& day)
    {
        ViewCalendar& view = View();
        return view.Control().CellLines(view.Control().Grid().IndexOf(day), view.size());
    }

    // Double-clicks the day's event line, or the nth line listed in its text box.
    void DoubleClick(const CalDate& day, int listedLine = -1)
    {
        ViewCalendar& view = View();
        const QRect cell = view.CellRect(view.Control().Grid().IndexOf(day));
        const int lineHeight = view.fontMetrics().height();
        const QPoint at = listedLine < 0
                              ? cell.topLeft() + QPoint(40, 12)
                              : cell.topLeft() + QPoint(10, 21 + listedLine * lineHeight);
        QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Only the Work calendar is searched, and an absent event gives an empty string.
    std::string StoredText(const std::string& uid)
    {
        const std::optional<StoredEvent> event = DbEvents(Context().database).Find(m_work.id, uid);
        return event ? event->ics : "";
    }

    // Declared first, so it is constructed before the constructor body creates the app; the app
    // therefore starts at 10:00 on 15 March.
    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
    CalendarRow m_work;
    CalendarRow m_holidays;
    CalendarRow m_hidden;
};

TEST_F(AccountCalendarsTest, TheMonthShowsTheShownCalendarsEventsInTheirColours)
{
    const SpecialEventList& events = Context().specialEvents;
    const CalDate tuesday(2025, 3, 18);
    // QTRY_VERIFY polls until the condition holds or times out, so the test tolerates the month
    // filling in after startup.
    QTRY_VERIFY(events.SubscribedEventFor(tuesday) != nullptr);
    // The first event on the day's event line, the others listed below it.
    const SubscribedEvent* first = events.SubscribedEventFor(tuesday);
    // The standup at 9:00 comes before the dentist at 14:00, so it takes the event line. The 12:00
    // Secret is absent because Hidden is not shown.
    EXPECT_EQ(first->text, "9:00 AM Standup");
    EXPECT_EQ(first->rgb, 0x3366CCu);
    EXPECT_EQ(Listed(tuesday), std::vector<std::string>{"2:00 PM Dentist"});
    // A screen reader hears every one of them.
    const std::string speech = View().Control().SpeechFor(View().Control().Grid().IndexOf(tuesday));
    EXPECT_NE(speech.find("9:00 AM Standup, 2:00 PM Dentist"), std::string::npos) << speech;
    // The 25th has only the recurring standup; the 20th has the all-day holiday.
    EXPECT_EQ(events.SubscribedEventFor(CalDate(2025, 3, 25))->text, "9:00 AM Standup");
    EXPECT_EQ(events.SubscribedEventFor(CalDate(2025, 3, 20))->text, "Spring Day");

    // Hiding a calendar takes its events off the month at once.
    ASSERT_TRUE(Context().accountCalendars.SetShown(m_work.id, false));
    QTRY_VERIFY(events.SubscribedEventFor(tuesday) == nullptr);
    EXPECT_TRUE(Listed(tuesday).empty());
    // Work is still hidden at this point, so the Secret from Hidden becomes the Tuesday's first
    // event.
    ASSERT_TRUE(Context().accountCalendars.SetShown(m_hidden.id, true));
    QTRY_VERIFY(events.SubscribedEventFor(tuesday) != nullptr);
    EXPECT_EQ(events.SubscribedEventFor(tuesday)->text, "12:00 PM Secret");
}

TEST_F(AccountCalendarsTest, AnEditChangesOnlyWhatWasTouchedAndIsMarkedForTheServer)
{
    const CalDate tuesday(2025, 3, 18);
    QTRY_VERIFY(Listed(tuesday) == std::vector<std::string>{"2:00 PM Dentist"});
    bool opened = false;
    // Any dialog other than the event dialog is rejected, so opened records that the double-click
    // reached the right one.
    m_prompter.dialogScript = [&opened](QDialog& dialog) {
        if (!qobject_cast<CalendarEventDialog*>(&dialog))
            return static_cast<int>(QDialog::Rejected);
        opened = true;
        auto* summary = dialog.findChild<QLineEdit*>("summary");
        EXPECT_EQ(summary->text(), "Dentist");
        summary->setText("Dentist (Dr Bloom)");
        // Only the summary and the end time change; the start is left alone.
        dialog.findChild<QTimeEdit*>("endTime")->setTime(QTime(15, 30));
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
        return dialog.result();
    };
    DoubleClick(tuesday, 0);
    ASSERT_TRUE(opened);
    QTRY_VERIFY(Listed(tuesday) == std::vector<std::string>{"2:00 PM Dentist (Dr Bloom)"});

    const std::optional<StoredEvent> stored =
        DbEvents(Context().database).Find(m_work.id, "dentist");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->changedHere);
    EXPECT_NE(stored->ics.find("SUMMARY:Dentist (Dr Bloom)"), std::string::npos);
    // The start, the attendee and the custom tag are checked to show the save rewrote only the
    // fields that were edited.
    EXPECT_NE(stored->ics.find("DTSTART:20250318T140000"), std::string::npos) << stored->ics;
    EXPECT_NE(stored->ics.find("ATTENDEE;CN=Dr Bloom:mailto:bloom@example.org"), std::string::npos);
    EXPECT_NE(stored->ics.find("X-PHONE-TAG:health"), std::string::npos);
    // Index 1 is the dentist, after the 9:00 standup; its end is 15 × 60 + 30 = 930 minutes.
    const std::vector<EventOccurrence> now = Context().accountCalendars.Between(tuesday, tuesday);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1].endMinute, 15 * 60 + 30);

    // Deleted after a confirmation: gone from the month, kept to be deleted on the server.
    m_prompter.dialogScript = [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("deleteEvent"), Qt::LeftButton);
        return dialog.result();
    };
    m_prompter.answers = {Prompter::Answer::Yes};
    DoubleClick(tuesday, 0);
    QTRY_VERIFY(Listed(tuesday).empty());
    // Exactly one question was asked, and it quotes the edited summary along with the calendar's
    // name.
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_EQ(m_prompter.asked[0].text,
              "Delete \"Dentist (Dr Bloom)\" from the calendar \"Work\"?");
    // The row stays in the database with deletedHere set, rather than being removed.
    EXPECT_TRUE(DbEvents(Context().database).Find(m_work.id, "dentist")->deletedHere);
}

TEST_F(AccountCalendarsTest, AReadOnlyCalendarsEventOpensReadOnlyAndSaysWhy)
{
    const CalDate thursday(2025, 3, 20);
    QTRY_VERIFY(Context().specialEvents.SubscribedEventFor(thursday) != nullptr);
    QString note;
    bool editable = true;
    // The script tries to change the summary and accepts anyway. It counts the dialog as editable
    // if the summary is writable or if an ok or delete button exists.
    m_prompter.dialogScript = [&](QDialog& dialog) {
        note = dialog.findChild<QLabel*>("eventNote")->text();
        editable = !dialog.findChild<QLineEdit*>("summary")->isReadOnly() ||
                   dialog.findChild<QPushButton*>("ok") ||
                   dialog.findChild<QPushButton*>("deleteEvent");
        dialog.findChild<QLineEdit*>("summary")->setText("Changed");
        return static_cast<int>(QDialog::Accepted);
    };
    // With no line index, the click hits the event line, where Spring Day is the day's only event.
    DoubleClick(thursday);
    EXPECT_EQ(note, "This event belongs to the read-only calendar \"Holidays\" and cannot be "
                    "changed.");
    EXPECT_FALSE(editable);
    const std::optional<StoredEvent> stored =
        DbEvents(Context().database).Find(m_holidays.id, "spring");
    EXPECT_FALSE(stored->changedHere);
    // The stored text must match, byte for byte, what the fixture wrote, so the accepted dialog
    // saved nothing.
    EXPECT_EQ(stored->ics, Ics("spring", "SUMMARY:Spring Day\nDTSTART;VALUE=DATE:20250320"));
    // The store itself refuses too.
    EXPECT_FALSE(Context().accountCalendars.Delete(m_holidays.id, "spring"));
}

TEST_F(AccountCalendarsTest, TheSynchronizationPageListsTheCalendarsWithTheirTicks)
{
    AppContext& app = Context();
    // The location chooser and the sync-now callback are left empty; the page only needs the store
    // through calendars.
    PageOptionsSync page(OptionsContext{.settings = app.settings,
                                        .database = app.database,
                                        .weather = app.weather,
                                        .services = app.services,
                                        .chooseLocation = {},
                                        .syncNow = {},
                                        .calendars = &app.accountCalendars});
    auto* list = page.findChild<QTreeWidget*>("syncCalendars");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // Each row is rendered as "name | kinds | shown/hidden" from its two columns and the tick in
    // column 0.
    const auto row = [list](int i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        return (item->text(0) + " | " + item->text(1) + " | " +
                (item->checkState(0) == Qt::Checked ? "shown" : "hidden"))
            .toStdString();
    };
    EXPECT_EQ(row(0), "Work | events | shown");
    EXPECT_EQ(row(1), "Holidays | events, read-only | shown");
    EXPECT_EQ(row(2), "Hidden | events | hidden");
    // New items can go only to a calendar Daybrook may write.
    auto* target = page.findChild<QComboBox*>("syncDefaultCalendar");
    // The read-only Holidays is left out, leaving Work and Hidden, so index 1 is Hidden.
    ASSERT_EQ(target->count(), 2);
    EXPECT_EQ(target->itemText(1), "Hidden");

    list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    target->setCurrentIndex(1);
    page.Apply();
    // The checks index the rows in insertion order: 0 is Work and 2 is Hidden.
    const std::optional<std::vector<CalendarRow>> stored = DbCalendars(app.database).All();
    ASSERT_TRUE(stored);
    EXPECT_FALSE((*stored)[0].shown);
    EXPECT_TRUE((*stored)[2].isDefault);
    EXPECT_FALSE((*stored)[0].isDefault);
    // The 25th held only Work's standup, so unticking Work and applying the page must empty that
    // day.
    QTRY_VERIFY(app.specialEvents.SubscribedEventFor(CalDate(2025, 3, 25)) == nullptr);
}

} // namespace
} // namespace daybrook
