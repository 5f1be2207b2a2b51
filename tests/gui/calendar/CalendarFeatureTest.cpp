// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/calendar/EditNotesDialog.h"
#include "gui/calendar/EventEditorDialog.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/frame/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "notes/NoteCache.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Fixture that starts the whole application with the clock held at 15 March 2025, 10:00, so each
// test drives the real main window, its actions and its calendar view at a known date.
class CalendarFeatureTest : public test::GuiTest {
protected:
    // m_clock is built before the constructor body runs, so the fixed time is in place when the
    // application is made and started below.
    CalendarFeatureTest() : m_clock(2025, 3, 15, 10, 0)
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        // Start with no arguments must report kStarted; as a non-fatal check, a failure is
        // recorded while the test body still runs.
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
    }

    MainWindow& Frame() { return *m_app->Frame(); }
    AppContext& Context() { return Frame().Context(); }
    // The frame hands out its calendar through a more general pointer; the tests need the month
    // view's own members, such as Control(), so it is cast down here.
    ViewCalendar& View() { return *dynamic_cast<ViewCalendar*>(Frame().Calendar()); }

    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(CalendarFeatureTest, EditEventsStoresANewEventThatTheCalendarShows)
{
    QAction* editEvents = Frame().Action("editEvents");
    ASSERT_TRUE(editEvents->isEnabled());
    // The script answers the modal dialog the action opens. Any dialog that is not the event
    // editor, such as a start-up question, is rejected at once so it cannot take these steps.
    m_prompter.dialogScript = [](QDialog& dialog) {
        if (!qobject_cast<EventEditorDialog*>(&dialog))
            return static_cast<int>(QDialog::Rejected);
        QTest::mouseClick(dialog.findChild<QPushButton*>("new"), Qt::LeftButton);
        QTest::keyClicks(dialog.findChild<QLineEdit*>("description"), "Book club");
        dialog.findChild<QComboBox*>("frequency")->setCurrentIndex(1); // Monthly
        // With Monthly chosen, only the day is needed: the 18th of every month.
        QTest::keyClicks(dialog.findChild<QLineEdit*>("day"), "18");
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
        // The dialog's own result is returned, so the action sees whatever OK decided rather than
        // a fixed answer.
        return dialog.result();
    };
    editEvents->trigger();
    QCoreApplication::processEvents();
    // The stored list also answers for 18 April 2025, a month the view does not show, which proves
    // a monthly rule was saved and not a one-time date.
    EXPECT_EQ(Context().specialEvents.EventTextFor(CalDate(2025, 4, 18)), "Book club");
    // The view shows March, the clock's month, so the 18 March cell shows the new event without
    // any reload by the test.
    EXPECT_EQ(View().Control().EventFor(CalDate(2025, 3, 18)), "Book club");
}

// The C locale keeps the United States' days; another set chosen in the options replaces them
// in the calendar at once, while the user's own events stay.
TEST_F(CalendarFeatureTest, AnotherHolidaySetChosenReachesTheCalendar)
{
    // Under the default set the fourth Thursday of November 2025 carries the US holiday.
    EXPECT_EQ(View().Control().EventFor(CalDate(2025, 11, 27)), "Thanksgiving Day");
    Context().settings.Set(setting::kHolidays, std::string("GB-SCT"));
    // QTRY_VERIFY keeps processing events until the condition holds or it times out, because the
    // new set reaches the view through queued notifications. St Andrew's Day, 30 November 2025, is
    // a Sunday, so the substitute falls on Monday 1 December.
    QTRY_VERIFY(View().Control().EventFor(CalDate(2025, 12, 1)) ==
                "St Andrew's Day (substitute day)");
    // An empty text means no event on that day, so the US set is gone.
    EXPECT_EQ(View().Control().EventFor(CalDate(2025, 11, 27)), "");
}

TEST_F(CalendarFeatureTest, ANoteWrittenInTheMonthViewIsStoredAndTheMonthSteps)
{
    ViewCalendar& view = View();
    // The shown month is named by its 1st; the fixed clock puts the view in March 2025.
    EXPECT_EQ(view.ShownMonth(), CalDate(2025, 3, 1));
    m_prompter.dialogScript = [](QDialog& dialog) {
        if (!qobject_cast<EditNotesDialog*>(&dialog))
            return static_cast<int>(QDialog::Rejected);
        dialog.findChild<QPlainTextEdit*>("noteText")->setPlainText("Pay rent");
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
        return dialog.result();
    };
    // EditNote reports true here because the script presses OK in the notes dialog.
    ASSERT_TRUE(view.EditNote(CalDate(2025, 3, 31)));
    QCoreApplication::processEvents();
    // Reload reads the notes from storage again, so the check below sees what was written, not
    // only the cached copy.
    Context().notes.Reload();
    EXPECT_EQ(Context().notes.Note(CalDate(2025, 3, 31)), "Pay rent");

    // The frame's month commands reach the view through the navigation's calendar.
    test::Trigger(view, "nextYear");
    // nextYear moves one year from March 2025 to March 2026. It is read back through the frame's
    // pointer, so frame and view agree on the month.
    EXPECT_EQ(Frame().Calendar()->ShownMonth(), CalDate(2026, 3, 1));
}

TEST_F(CalendarFeatureTest, PrintFromTheMainWindowWritesOnePage)
{
    const std::string pdf = m_sandbox.Program().File("printed.pdf");
    m_prompter.dialogScript = [&pdf](QDialog& dialog) {
        // Start-up may ask something else first (the weather location): not this test's.
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (!print)
            return static_cast<int>(QDialog::Rejected);
        // Sending the output to a PDF file lets the print run without a real printer.
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(QString::fromStdString(pdf));
        // Returning Accepted stands for the user pressing Print in the dialog.
        return static_cast<int>(QDialog::Accepted);
    };
    test::Trigger(Frame(), "filePrint");
    QCoreApplication::processEvents();
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(bytes.starts_with("%PDF"));
    // A page tree with "/Count 1" holds exactly one page.
    EXPECT_NE(bytes.find("/Count 1"), std::string::npos);
}

} // namespace
} // namespace daybrook
