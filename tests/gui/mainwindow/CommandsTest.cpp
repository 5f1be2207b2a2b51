// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/mainwindow/MainWindow.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "themes/Theme.h"
#include "themes/ThemePack.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QUrl>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class CommandsTest : public test::GuiTest {
protected:
    // The clock is fixed at 10:00 on 15 March 2025, so "today" for the note commands and the
    // confirmation text below is that day; m_clock is declared before m_app, so the app is
    // destroyed before the clock it was started under.
    CommandsTest() : m_clock(2025, 3, 15, 10, 0) {}

    // Builds the app under a unique instance name with the fixture's services and returns its main
    // window, through which the tests trigger commands; the theme test calls it a second time
    // after resetting m_app to stand for the next start.
    MainWindow& StartFrame()
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        return *m_app->Frame();
    }

    // Reads through m_app, so it holds only after StartFrame has run.
    AppContext& Context() { return m_app->Objects().Context(); }

    // The days that still have a note, read again from the table.
    std::vector<int> DaysWithNotes()
    {
        NoteCache& notes = Context().notes;
        // Reloads first, so days the commands deleted are read back from storage rather than from
        // what the cache held.
        notes.Reload();
        std::vector<int> days;
        // Scans every day of March 2025 and returns the days in ascending order; for example {15,
        // 16} once the notes older than the 15th are gone.
        for (int day = 1; day <= 31; ++day) {
            if (notes.HasNote(CalDate(2025, 3, day)))
                days.push_back(day);
        }
        return days;
    }

    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(CommandsTest, DeleteNotesAsksFirstAndKeepsWhatTheChoiceSpares)
{
    // Each case gives the command to trigger, the scripted answer to its confirmation, and the
    // days expected to keep their note.
    struct Case {
        const char* action;
        Prompter::Answer answer;
        std::vector<int> left;
    };
    using Answer = Prompter::Answer;
    // With today being 15 March, Ok on deleteOldNotes drops only the 14th; Ok on deleteAllNotes
    // drops all three; Cancel on either keeps all three.
    const std::vector<Case> cases = {
        {"deleteOldNotes", Answer::Cancel, {14, 15, 16}},
        {"deleteAllNotes", Answer::Cancel, {14, 15, 16}},
        {"deleteOldNotes", Answer::Ok, {15, 16}},
        {"deleteAllNotes", Answer::Ok, {}},
    };
    MainWindow& frame = StartFrame();
    for (const Case& c : cases) {
        // Notes are written again on every pass, so each case starts from days 14, 15 and 16,
        // whatever the case before it deleted.
        for (int day : {14, 15, 16})
            ASSERT_EQ(Context().notes.SetNote(CalDate(2025, 3, day), "note"), 1);
        // The record of prompts is cleared per case, so the size check counts only this command's
        // confirmation.
        m_prompter.asked.clear();
        m_prompter.answers = {c.answer};
        test::Trigger(frame, c.action);
        ASSERT_EQ(m_prompter.asked.size(), 1u);
        EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Confirm"));
        EXPECT_EQ(DaysWithNotes(), c.left)
            << c.action << " answered " << static_cast<int>(c.answer);
    }
    m_prompter.answers = {Answer::Ok};
    m_prompter.asked.clear();
    test::Trigger(frame, "deleteOldNotes");
    // The prompt names today from the fixed clock in long form.
    EXPECT_EQ(m_prompter.asked[0].text,
              QStringLiteral("Are you sure you want to delete all notes older than today?\n\n"
                             "Today is: March 15, 2025"));
}

// Without a web site of the user's the Help menu's pages are sections of the shipped guide,
// each of which is there; "Get more themes" also opens the folder themes go into.
TEST_F(CommandsTest, WebPagesOpenTheHelpGuidesSectionsWithoutAWebSite)
{
    MainWindow& frame = StartFrame();
    // The pages are expected as file URLs of the guide with the section as fragment, for example
    // ".../help/index.html#faq".
    const QString guide = QString::fromStdString(ProgramFolder()) + "/help/index.html";
    const std::vector<std::pair<const char*, QString>> pages = {
        {"webHome", "about"},     {"webForum", "get-help"},  {"webFaq", "faq"},
        {"webContact", "report"}, {"webUpdates", "updates"}, {"webThemes", "themes-make"},
    };
    std::string html;
    ASSERT_TRUE(ReadFile(std::string(DAYBROOK_PROGRAM_DIR) + "/help/index.html", html));
    QStringList expected;
    for (const auto& [action, section] : pages) {
        test::Trigger(frame, action);
        expected << QUrl::fromLocalFile(guide).toString() + "#" + section;
        // Each fragment must match an h2 id in the shipped guide, so a page never opens onto a
        // missing section.
        EXPECT_NE(html.find("<h2 id=\"" + section.toStdString() + "\">"), std::string::npos)
            << section.toStdString();
    }
    // webThemes is last in pages, so the themes folder it also opens is expected right after its
    // own page, as the seventh entry.
    expected << QString::fromStdString(UserThemesFolder());
    EXPECT_EQ(m_opened, expected);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(UserThemesFolder())).isDir());
    // The updates section names the version it came with.
    std::string script;
    ASSERT_TRUE(ReadFile(std::string(DAYBROOK_PROGRAM_DIR) + "/help/version.js", script));
    // The script must name installed-version followed, later on, by a quoted "version" with at
    // least a major and a minor number.
    EXPECT_TRUE(QString::fromStdString(script).contains(
        QRegularExpression(QStringLiteral("installed-version.*\"version [0-9]+\\.[0-9]+"))))
        << script;
}

// Alt+Backspace undoes in the text fields of the main window and of dialogs, as Ctrl+Z does;
// a field that cannot be edited keeps its text.
TEST_F(CommandsTest, AltBackspaceUndoesInTextFields)
{
    MainWindow& frame = StartFrame();
    QDialog dialog(&frame);
    auto* line = new QLineEdit(QStringLiteral("first"), &dialog);
    auto* plain = new QPlainTextEdit(QStringLiteral("first"), &dialog);
    auto* readOnly = new QLineEdit(QStringLiteral("fixed"), &dialog);
    readOnly->setReadOnly(true);
    // Each field goes to its end, gets an "x" typed (giving "firstx") and has its cursor sent
    // home; only an undo can then take the "x" away.
    for (QWidget* field : {static_cast<QWidget*>(line), static_cast<QWidget*>(plain)}) {
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("x"));
        // The cursor at the start: a Backspace there would do nothing.
        QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace, Qt::AltModifier);
    }
    EXPECT_EQ(line->text(), QStringLiteral("first"));
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("first"));
    // The read-only field takes the same keys and must keep its text.
    QTest::keyClick(readOnly, Qt::Key_End);
    QTest::keyClick(readOnly, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(readOnly->text(), QStringLiteral("fixed"));

    // The fields that keep a line edit inside them (the sound and completion fields, numbers)
    // undo there too.
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("chimes.wav"));
    auto* spin = new QSpinBox(&dialog);
    spin->setValue(5);
    for (QWidget* field : {static_cast<QWidget*>(combo), static_cast<QWidget*>(spin)}) {
        // The Backspace at the end removes a character ("chimes.wa", or an empty spin text);
        // Alt+Backspace with the cursor at home can only restore it by undoing.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Backspace, Qt::AltModifier);
    }
    EXPECT_EQ(combo->currentText(), QStringLiteral("chimes.wav"));
    EXPECT_EQ(spin->text(), QStringLiteral("5"));

    // Date and time fields rewrite their text at every key: the value before the last key that
    // changed it comes back, and a second Alt+Backspace puts the change back.
    auto* date = new QDateEdit(QDate(2025, 3, 15), &dialog);
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    auto* time = new QTimeEdit(QTime(9, 30), &dialog);
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    for (QAbstractSpinBox* field :
         {static_cast<QAbstractSpinBox*>(date), static_cast<QAbstractSpinBox*>(time)}) {
        // From 2025-03-15 two steps give 2027, and the undo returns 2026; the time goes 9:30,
        // 11:30, then back to 10:30.
        QTest::keyClick(field, Qt::Key_Up); // the first section steps up: the year, the hour
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Backspace, Qt::AltModifier);
    }
    EXPECT_EQ(date->date(), QDate(2026, 3, 15));
    EXPECT_EQ(time->time(), QTime(10, 30));
    // A second Alt+Backspace redoes the step (2027) and a third undoes it again (2026), so
    // repeated presses toggle the last change.
    QTest::keyClick(date, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(date->date(), QDate(2027, 3, 15)) << "the undone step is done again";
    QTest::keyClick(date, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(date->date(), QDate(2026, 3, 15));
    // A read-only date ignores the Up key, and the undo must not change its value either.
    auto* fixedDate = new QDateEdit(QDate(2025, 3, 15), &dialog);
    fixedDate->setReadOnly(true);
    QTest::keyClick(fixedDate, Qt::Key_Up);
    QTest::keyClick(fixedDate, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(fixedDate->date(), QDate(2025, 3, 15));
}

TEST_F(CommandsTest, HelpAndWebPagesOpenWithTheDesktop)
{
    MainWindow& frame = StartFrame();
    // With a web site set, each page is a folder of that site (webUpdates goes to download/),
    // while help still opens the local guide as a plain path; no themes folder is opened here, so
    // exactly seven entries are expected.
    Context().settings.Set(setting::kWebSite, "https://example.test/");
    test::Trigger(frame, "help");
    for (const char* action :
         {"webHome", "webForum", "webFaq", "webContact", "webThemes", "webUpdates"})
        test::Trigger(frame, action);
    EXPECT_EQ(m_opened,
              QStringList({QString::fromStdString(ProgramFolder()) + "/help/index.html",
                           "https://example.test/", "https://example.test/forum/",
                           "https://example.test/faq/", "https://example.test/contact/",
                           "https://example.test/themes/", "https://example.test/download/"}));
}

TEST_F(CommandsTest, LogShowsEveryEntryAndClearEmptiesIt)
{
    MainWindow& frame = StartFrame();
    // The entry is logged before the dialog opens, so it has to appear in the shown text.
    Log("Test::Place()", "something to see");
    QString shown;
    // The script reads the log, clears it, checks that the view emptied, then closes the dialog
    // and returns the result that close left.
    m_prompter.dialogScript = [&](QDialog& dialog) {
        auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("log"));
        shown = text->toPlainText();
        dialog.findChild<QPushButton*>(QStringLiteral("clear"))->click();
        EXPECT_TRUE(text->toPlainText().isEmpty());
        dialog.findChild<QPushButton*>(QStringLiteral("close"))->click();
        return dialog.result();
    };
    QAction* log = frame.Action("log");
    ASSERT_TRUE(log->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F11)));
    log->trigger();
    // The entry is expected as the text after a closing bracket and two spaces: the place, a tab,
    // the message and a newline.
    EXPECT_TRUE(shown.contains(QStringLiteral("]  Test::Place()\tsomething to see\n")));
    // Clearing in the dialog empties the app's log itself, not only the view.
    EXPECT_TRUE(Context().log.Entries().empty());
}

TEST_F(CommandsTest, ThemePackChosenWithTheFirstFilterIsAPackAgainAtTheNextStart)
{
    test::FixedClock january(2025, 1, 10);
    // The themes are copied into the program's Themes folder before start, so the open dialog's
    // folder and the pack's contents exist.
    CopyTestData("themes/SKY.WTP", "Themes/SKY.WTP");
    CopyTestData("themes/GridOnly.wct", "Themes/GridOnly.wct");
    CopyTestData("themes/Full/Full.wct", "Themes/Full/Full.wct");
    MainWindow& frame = StartFrame();
    const QString pack = QString::fromStdString(m_sandbox.Program().File("Themes/SKY.WTP"));
    m_prompter.chosenFile = pack;
    // Filter 0 is the first listed, "Themes and Packs", which admits both kinds of file.
    m_prompter.chosenFilter = 0;
    test::Trigger(frame, "loadTheme");

    EXPECT_EQ(m_prompter.fileTitle, QStringLiteral("Open Theme"));
    EXPECT_EQ(m_prompter.fileFolder, QString::fromStdString(ProgramFolder()) + "/Themes/");
    EXPECT_EQ(m_prompter.fileFilters, QStringList({"Themes and Packs (*.wct; *.wtp)",
                                                   "Theme Packs (*.wtp)", "Themes (*.wct)"}));
    EXPECT_TRUE(Context().themePack.IsLoaded());
    // The setting keeps the pack's path, while the theme in use is Full.wct, taken from the pack.
    EXPECT_EQ(Context().settings.Get(setting::kTheme), pack.toStdString());
    EXPECT_TRUE(Context().theme.Path().ends_with("Full.wct"));

    // Next start: the themes are made anew from the setting.
    m_app.reset();
    StartFrame();
    EXPECT_TRUE(Context().themePack.IsLoaded());
    EXPECT_TRUE(Context().theme.Path().ends_with("Full.wct"));
}

} // namespace
} // namespace daybrook
