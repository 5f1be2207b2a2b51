// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/SpecialEventList.h"
#include "db/Database.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/StoreSignals.h"
#include "gui/frame/ViewId.h"
#include "gui/ical/IcalReportDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/reminders/ViewReminders.h"
#include "gui/todo/TodoModel.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The clock is fixed at 2026-12-01 08:00. This decides which imported occurrences count as passed
// and which are still to come.
class IcalFeatureTest : public test::GuiTest {
protected:
    IcalFeatureTest() : m_clock(2026, 12, 1, 8, 0) {}

    // The app is kept in m_app, so the frame returned by reference stays alive until the fixture
    // is destroyed.
    MainWindow& StartFrame()
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        return *m_app->Frame();
    }

    // Answers the report dialog: keeps its text and presses "Copy". With DAYBROOK_SHOT set the
    // dialog is also saved as a picture there, for looking at it.
    static int AnswerReport(QDialog& dialog, QString& shown)
    {
        // The prompter passes every dialog to this script. Any dialog that is not the report is
        // rejected, so the caller sees it as cancelled.
        auto* report = dynamic_cast<IcalReportDialog*>(&dialog);
        if (!report)
            return QDialog::Rejected;
        shown = report->Text();
        // Pressing Copy puts the report text on the clipboard; the import test compares the
        // clipboard with the text kept in shown.
        report->findChild<QPushButton*>(QStringLiteral("copyButton"))->click();
        // DAYBROOK_SHOT holds the file path the picture is saved to. The dialog is shown first, so
        // grab renders it laid out.
        if (const char* shot = std::getenv("DAYBROOK_SHOT")) {
            report->show();
            report->grab().save(QString::fromUtf8(shot));
        }
        return QDialog::Accepted;
    }

    // Imports the test file through the File menu; the report shown lands in m_shown.
    void Import(MainWindow& frame)
    {
        // chosenFile is the path the prompter returns when the import asks for a file to open.
        m_prompter.chosenFile =
            QStringLiteral(DAYBROOK_TEST_DATA "/ical/monthly-byday-journal.ics");
        m_prompter.dialogScript = [this](QDialog& dialog) { return AnswerReport(dialog, m_shown); };
        test::Trigger(frame, "importIcs");
    }

    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
    QString m_shown;
};

TEST_F(IcalFeatureTest, ImportFromTheFileMenuFillsTheStoresAndReportsWhatItLeftOut)
{
    DAYBROOK_SKIP_WITHOUT_SEAT();
    MainWindow& frame = StartFrame();
    ASSERT_TRUE(frame.Action("importIcs"));
    EXPECT_EQ(frame.Action("importIcs")->text(), QStringLiteral("&Import iCalendar..."));
    EXPECT_TRUE(frame.Action("importIcs")->isEnabled());
    EXPECT_TRUE(frame.Action("exportIcs")->isEnabled());

    // The month view read the notes of the months around December when it was made.
    AppContext& context = frame.Context();
    // The note for 2026-11-28 is empty before the import. After it, the same cache returns the
    // imported note, with no reload.
    EXPECT_EQ(context.notes.Note(CalDate(2026, 11, 28)), "");
    Import(frame);
    // The 13 reminders are the twelve one-time Book club reminders plus Rent.
    EXPECT_TRUE(m_shown.startsWith(
        QStringLiteral("Imported: 13 reminders, 1 note, 1 todo item, 0 special events.")))
        << m_shown.toStdString();
    EXPECT_TRUE(m_shown.contains(QStringLiteral("RRULE:FREQ=MONTHLY;BYDAY=2TU")));
    // The clipboard holds exactly the report text, because AnswerReport pressed Copy.
    EXPECT_EQ(QApplication::clipboard()->text(), m_shown);

    // The stores show the new items without a restart.
    std::vector<std::string> texts;
    for (const auto& [id, entry] : frame.Context().reminders.Entries())
        texts.push_back(entry.text);
    // The book club's next twelve meetings and the rent, whose alarm names its start.
    EXPECT_EQ(texts.size(), 13u);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Book club"), 12);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Rent, 1:00 PM"), 1);
    ASSERT_EQ(frame.Context().todo.Count(), 1);
    EXPECT_EQ(frame.Context().todo.Items()[0].desc, "Paint the fence");
    EXPECT_EQ(context.notes.Note(CalDate(2026, 11, 28)), "Planted the tulip bulbs.");

    // Cancelling the file dialog does nothing.
    m_prompter.chosenFile.clear();
    m_shown.clear();
    test::Trigger(frame, "importIcs");
    EXPECT_TRUE(m_shown.isEmpty());
}

// A file of 500 items reaches every view through one announcement per store.
TEST_F(IcalFeatureTest, AnImportIsOneAnnouncementPerStoreAndEveryViewShowsIt)
{
    MainWindow& frame = StartFrame();
    AppContext& context = frame.Context();
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n";
    for (int i = 0; i < 125; ++i) {
        const std::string n = std::to_string(i);
        // addDays takes care of month and year ends. For example, i = 1 gives "20261203", the day
        // whose special event is later checked to read "Holiday 1".
        const std::string day = QDate(2026, 12, 2).addDays(i).toString("yyyyMMdd").toStdString();
        // Each timed event starts at 10:00 on a day after the fixed clock's 2026-12-01, so none
        // has passed and all 125 become reminders.
        text += "BEGIN:VEVENT\r\nUID:timed-" + n + "\r\nSUMMARY:Meeting " + n +
                "\r\nDTSTART:" + day + "T100000\r\nEND:VEVENT\r\n";
        text += "BEGIN:VTODO\r\nUID:todo-" + n + "\r\nSUMMARY:Task " + n + "\r\nEND:VTODO\r\n";
        text += "BEGIN:VJOURNAL\r\nUID:journal-" + n + "\r\nDTSTART;VALUE=DATE:" + day +
                "\r\nDESCRIPTION:Entry " + n + "\r\nEND:VJOURNAL\r\n";
        text += "BEGIN:VEVENT\r\nUID:day-" + n + "\r\nSUMMARY:Holiday " + n +
                "\r\nDTSTART;VALUE=DATE:" + day + "\r\nEND:VEVENT\r\n";
    }
    const std::string path = m_sandbox.Program().File("many.ics");
    // Every line ends in CRLF, the line break iCalendar uses, and the file is closed with
    // END:VCALENDAR.
    ASSERT_TRUE(WriteFileAtomic(path, text + "END:VCALENDAR\r\n"));
    // The special events already present are counted first, so the check afterwards needs only the
    // growth by 125.
    const std::size_t events = context.specialEvents.Events().size();

    StoreSignals& announced = context.storeSignals;
    QSignalSpy reminders(&announced, &StoreSignals::remindersChanged);
    QSignalSpy todos(&announced, &StoreSignals::todoChanged);
    QSignalSpy notes(&announced, &StoreSignals::notesChanged);
    QSignalSpy specialEvents(&announced, &StoreSignals::specialEventsChanged);
    m_prompter.chosenFile = QString::fromStdString(path);
    m_prompter.dialogScript = [this](QDialog& dialog) { return AnswerReport(dialog, m_shown); };
    test::Trigger(frame, "importIcs");
    EXPECT_TRUE(m_shown.startsWith(
        QStringLiteral("Imported: 125 reminders, 125 notes, 125 todo items, 125 special events.")))
        << m_shown.toStdString();
    // Each spy has counted exactly one signal. So a 500-item import announces each store once, not
    // once per item.
    EXPECT_EQ(std::vector<qsizetype>(
                  {reminders.count(), todos.count(), notes.count(), specialEvents.count()}),
              std::vector<qsizetype>({1, 1, 1, 1}));

    auto* view = static_cast<ViewReminders*>(frame.View(ViewId::Reminders));
    EXPECT_EQ(view->List()->model()->rowCount(), 125);
    EXPECT_EQ(context.todoModel.rowCount(), 125);
    EXPECT_EQ(context.notes.Note(CalDate(2026, 12, 2)), "Entry 0");
    EXPECT_EQ(context.specialEvents.Events().size(), events + 125);
    EXPECT_EQ(context.specialEvents.EventTextFor(CalDate(2026, 12, 3)), "Holiday 1");
}

TEST_F(IcalFeatureTest, ExportWritesTheChosenFileAndReportsIt)
{
    MainWindow& frame = StartFrame();
    const QString path = QString::fromStdString(m_sandbox.Program().File("mine.ics"));
    QString shown;
    // The script serves two dialogs in turn. First the save dialog, which gets the sandbox path
    // and is accepted, then the report.
    m_prompter.dialogScript = [&](QDialog& dialog) {
        if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
            files->selectFile(path);
            return int(QDialog::Accepted);
        }
        return AnswerReport(dialog, shown); // after the file dialog, the report
    };
    test::Trigger(frame, "exportIcs");
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Exported: 0 reminders, 0 notes, 0 todo items")))
        << shown.toStdString();
    std::string text;
    // The file is read back from the chosen path, which proves the export wrote to where the
    // dialog pointed.
    ASSERT_TRUE(ReadFile(path.toStdString(), text));
    EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR"));
}

} // namespace
} // namespace daybrook
