// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Reminders typed in plain words: the "New from Text" dialog, and `daybrook --add` beside a
// running Daybrook, which then shows them.
#include "app/AddCommand.h"
#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/frame/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/reminders/QuickEntryDialog.h"
#include "gui/reminders/ReminderEditorDialog.h"
#include "reminders/ReminderStore.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace daybrook {
namespace {

// The fixed clock stands at 10:00 on Monday, December 14, 2026, so "fri" in the typed lines reads
// as Friday, December 18, and the ring times below are counted from that day.
class QuickEntryTest : public test::GuiTest {
protected:
    QuickEntryTest() : m_clock(2026, 12, 14, 10, 0) {}

    test::FixedClock m_clock;
    // Only the command-line test fills this: it needs a whole running program rather than the
    // fixture's Objects().
    std::unique_ptr<DaybrookApp> m_app;
};

// Scans the store's entries for an exact text match. It is true at the first match and false for
// an empty store.
bool Holds(const ReminderStore& store, const std::string& text)
{
    for (const auto& [id, entry] : store.Entries()) {
        if (entry.text == text)
            return true;
    }
    return false;
}

TEST_F(QuickEntryTest, AReminderAddedFromTheCommandLineShowsInTheRunningProgram)
{
    m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
    // A failed start stops the test here. Otherwise the later wait would only run out its ten
    // seconds.
    ASSERT_EQ(m_app->Start({}), DaybrookApp::kStarted);
    AppContext& context = m_app->Frame()->Context();

    // The command opens the data folder itself, as a second process does.
    SettingsStore settings;
    std::string output;
    // The command gets a SettingsStore of its own, not the running program's context. A nonzero
    // return fails the test and prints what the command wrote to output.
    ASSERT_EQ(RunAddCommand(settings, "Dentist fri 3pm remind me 15 min before",
                            QuickEntryLanguage::English, output),
              0)
        << output;
    // The running program's store is polled for up to 10 seconds rather than checked once. The
    // stored text is the description followed by the time read from the line.
    QTRY_VERIFY_WITH_TIMEOUT(Holds(context.reminders, "Dentist, 3:00 PM"), 10000);
}

// The dialog as the user meets it: shown, the line typed key by key.
struct TypedDialog {
    // The dialog is shown before anything is typed, and keyClicks sends the line one character at
    // a time. A missing child is only reported; typing is skipped when the line edit is absent.
    TypedDialog(AppContext& context, const QString& line)
        : dialog(context.reminders, context.settings, context.services)
    {
        dialog.show();
        text = dialog.findChild<QLineEdit*>(QStringLiteral("quickEntryText"));
        preview = dialog.findChild<QLabel*>(QStringLiteral("quickEntryPreview"));
        unplaced = dialog.findChild<QLabel*>(QStringLiteral("quickEntryUnplaced"));
        EXPECT_TRUE(text && preview && unplaced);
        if (text)
            QTest::keyClicks(text, line);
    }
    QuickEntryDialog dialog;
    QLineEdit* text = nullptr;
    QLabel* preview = nullptr;
    QLabel* unplaced = nullptr;
};

TEST_F(QuickEntryTest, ShowsWhatItReadAsTheUserTypesAndEnterStoresIt)
{
    AppContext& context = Objects();
    // The line holds two times. "3pm" is taken, and "4pm" is left over: it shows in the unplaced
    // label and stays in the stored text.
    TypedDialog typed(context, QStringLiteral("Dentist fri 3pm 4pm remind me 15 min before"));
    EXPECT_EQ(typed.preview->text(),
              QStringLiteral("Friday, December 18, 3:00 PM — once — rings at 2:45 PM"));
    EXPECT_TRUE(typed.unplaced->isVisible());
    EXPECT_TRUE(typed.unplaced->text().endsWith(QStringLiteral(": 4pm")))
        << typed.unplaced->text().toStdString();
    // Screenshots are saved only when the variable is set, named by device pixel ratio
    // (quick-entry-scale2.png at a ratio of 2). They never affect the result.
    if (const QByteArray shots = qgetenv("DAYBROOK_SHOT_FOLDER"); !shots.isEmpty())
        typed.dialog.grab().save(
            QString::fromLocal8Bit(shots) + QStringLiteral("/quick-entry-scale") +
            QString::number(typed.dialog.devicePixelRatioF()) + QStringLiteral(".png"));

    QTest::keyClick(typed.text, Qt::Key_Return);
    EXPECT_EQ(typed.dialog.result(), QDialog::Accepted);
    ASSERT_EQ(context.reminders.Entries().size(), 1u);
    // With exactly one entry, begin() is that entry.
    const ReminderEntry& stored = context.reminders.Entries().begin()->second;
    EXPECT_EQ(stored.text, "Dentist 4pm, 3:00 PM");
    EXPECT_EQ(stored.kind, RecurKind::Once);
    // The stored fields hold the ring time, 15 minutes before 3:00 PM on December 18, that is
    // 14:45, not the 15:00 of the event itself.
    EXPECT_EQ(CalDateTime(stored.year, stored.month, stored.day, stored.hour, stored.minute),
              CalDateTime(2026, 12, 18, 14, 45));
}

TEST_F(QuickEntryTest, ALineWithoutADayStaysAndEscapeLeavesWithoutStoring)
{
    AppContext& context = Objects();
    TypedDialog typed(context, QStringLiteral("Dentist"));
    EXPECT_EQ(typed.preview->text(), QStringLiteral("There is no day or time in this line."));
    EXPECT_FALSE(typed.unplaced->isVisible());
    // Return on a line without a day or time neither closes the dialog nor clears what was typed.
    QTest::keyClick(typed.text, Qt::Key_Return);
    EXPECT_TRUE(typed.dialog.isVisible());
    EXPECT_EQ(typed.text->text(), QStringLiteral("Dentist")); // nothing typed is lost
    QTest::keyClick(typed.text, Qt::Key_Escape);
    EXPECT_FALSE(typed.dialog.isVisible());
    EXPECT_EQ(typed.dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(context.reminders.Entries().empty());
}

TEST_F(QuickEntryTest, WhatTheRemindersCannotHoldOpensTheEditorFilledIn)
{
    AppContext& context = Objects();
    // "every second tuesday" cannot be held as a reminder kind, so the preview quotes the phrase.
    // Return then opens the editor through the prompter instead of storing.
    TypedDialog typed(context, QStringLiteral("Review every second tuesday 10am"));
    EXPECT_TRUE(typed.preview->text().contains(QStringLiteral("\"every second tuesday\"")))
        << typed.preview->text().toStdString();
    ReminderForm seen;
    // The script stands in for the modal editor: it records the form the editor was filled with
    // and returns Rejected, as if the user left it.
    m_prompter.dialogScript = [&](QDialog& dialog) {
        auto* editor = qobject_cast<ReminderEditorDialog*>(&dialog);
        EXPECT_NE(editor, nullptr);
        if (editor)
            seen = editor->Form();
        return int(QDialog::Rejected);
    };
    QTest::keyClick(typed.text, Qt::Key_Return);
    EXPECT_EQ(seen.description, "Review");
    EXPECT_EQ(seen.kind, RecurKind::Weekly);
    // Weekdays are bits counted from Sunday as 1, so Tuesday is 4.
    EXPECT_EQ(seen.weekdays, 4); // Tuesday
    EXPECT_EQ(seen.hour, 10);
    EXPECT_EQ(seen.minute, 0);
    // The editor was left: the line is still there to say another way.
    EXPECT_TRUE(typed.dialog.isVisible());
    EXPECT_TRUE(context.reminders.Entries().empty());
}

TEST_F(QuickEntryTest, TheRemindersMenuAndTheDeskletOfferItWithAShortcutOfItsOwn)
{
    test::TestFrame frame(Services());
    QAction* action = frame->Action("newFromText");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));
    EXPECT_NE(action->shortcut(), frame->Action("quickReminder")->shortcut());
    bool inMenu = false;
    // The results are joined with ||, so one "&Reminders" menu holding the action is enough.
    // findChildren also reaches nested menus.
    for (QMenu* menu : frame->menuBar()->findChildren<QMenu*>())
        inMenu = inMenu || (menu->title() == QStringLiteral("&Reminders") &&
                            menu->actions().contains(action));
    EXPECT_TRUE(inMenu);

    bool opened = false;
    // Only whether the dialog opened is checked. Rejecting it keeps the frame from storing
    // anything.
    m_prompter.dialogScript = [&](QDialog& dialog) {
        opened = qobject_cast<QuickEntryDialog*>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    };
    EXPECT_TRUE(test::Trigger(*frame, "newFromText"));
    EXPECT_TRUE(opened);
}

} // namespace
} // namespace daybrook
