#include "base/CommandIds.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/ical/IcalReportDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "platform/FileSystem.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPushButton>
#include <cstdlib>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class IcalFeatureTest : public test::GuiTest {
protected:
    IcalFeatureTest() : m_clock(2026, 12, 1, 8, 0) {}

    MainWindow& StartFrame()
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        return *m_app->Frame();
    }

    // Answers the report dialog: keeps its text and presses "Copy". With DAYBROOK_SHOT set the
    // dialog is also saved as a picture there, for looking at it.
    static int AnswerReport(QDialog& dialog, QString& shown)
    {
        auto* report = dynamic_cast<IcalReportDialog*>(&dialog);
        if (!report)
            return QDialog::Rejected;
        shown = report->Text();
        report->findChild<QPushButton*>(QStringLiteral("copyButton"))->click();
        if (const char* shot = std::getenv("DAYBROOK_SHOT")) {
            report->show();
            report->grab().save(QString::fromUtf8(shot));
        }
        return QDialog::Accepted;
    }

    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(IcalFeatureTest, ImportFromTheFileMenuFillsTheStoresAndReportsWhatItLeftOut)
{
    MainWindow& frame = StartFrame();
    ASSERT_TRUE(frame.Action(cmd::kImportIcs));
    EXPECT_EQ(frame.Action(cmd::kImportIcs)->text(), QStringLiteral("&Import iCalendar..."));
    EXPECT_TRUE(frame.Action(cmd::kImportIcs)->isEnabled());
    EXPECT_TRUE(frame.Action(cmd::kExportIcs)->isEnabled());

    m_prompter.chosenFile = QStringLiteral(DAYBROOK_TEST_DATA "/ical/monthly-byday-journal.ics");
    QString shown;
    m_prompter.dialogScript = [&shown](QDialog& dialog) { return AnswerReport(dialog, shown); };
    frame.RunCommand(cmd::kImportIcs);
    EXPECT_TRUE(shown.startsWith(
        QStringLiteral("Imported: 1 reminder, 1 note, 1 todo item, 0 special events.")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("RRULE:FREQ=MONTHLY;BYDAY=2TU")));
    EXPECT_EQ(QApplication::clipboard()->text(), shown);

    // The stores show the new items without a restart.
    std::vector<std::string> texts;
    for (const auto& [id, entry] : ReminderStore::Instance().Entries())
        texts.push_back(entry.text);
    EXPECT_EQ(texts, std::vector<std::string>{"Rent"});
    ASSERT_EQ(TodoStore::Instance().Count(), 1);
    EXPECT_EQ(TodoStore::Instance().Items()[0].desc, "Paint the fence");

    // Cancelling the file dialog does nothing.
    m_prompter.chosenFile.clear();
    shown.clear();
    frame.RunCommand(cmd::kImportIcs);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(IcalFeatureTest, ExportWritesTheChosenFileAndReportsIt)
{
    MainWindow& frame = StartFrame();
    const QString path = QString::fromStdString(m_sandbox.Program().File("mine.ics"));
    QString shown;
    m_prompter.dialogScript = [&](QDialog& dialog) {
        if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
            files->selectFile(path);
            return int(QDialog::Accepted);
        }
        return AnswerReport(dialog, shown); // after the file dialog, the report
    };
    frame.RunCommand(cmd::kExportIcs);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Exported: 0 reminders, 0 notes, 0 todo items")))
        << shown.toStdString();
    std::string text;
    ASSERT_TRUE(ReadFile(path.toStdString(), text));
    EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR"));
}

} // namespace
} // namespace daybrook
