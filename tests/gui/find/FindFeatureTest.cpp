// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "gui/GuiFixture.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/find/FindDialog.h"
#include "gui/find/FindResultsModel.h"
#include "gui/frame/AppContext.h"
#include "gui/reminders/ReminderListModel.h"
#include "gui/reminders/ViewReminders.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/ViewTodo.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The clock is fixed at 2026-12-01 08:00, so whatever the dialog or views derive from today is the
// same on every run.
class FindFeatureTest : public test::GuiTest {
protected:
    FindFeatureTest() : m_clock(2026, 12, 1, 8, 0) {}

    // Opens Find from its menu item's shortcut and types the text into its field.
    FindDialog* Type(test::TestFrame& frame, const QString& text)
    {
        // Type triggers the action itself rather than pressing Ctrl+F. The dialog is then looked
        // up by object name among the frame's children, so it must be parented to the frame; if
        // none is found, null is returned.
        frame->Action("find")->trigger();
        auto* dialog = frame->findChild<FindDialog*>(QStringLiteral("findDialog"));
        if (!dialog)
            return nullptr;
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("findText"));
        EXPECT_TRUE(dialog->isVisible());
        // keyClicks sends one key event per character, so the dialog sees the text being typed as
        // a user would type it.
        QTest::keyClicks(field, text);
        return dialog;
    }

    test::FixedClock m_clock;
};

TEST_F(FindFeatureTest, TypingAndEnterSelectTheNotesDayInTheMonthView)
{
    test::TestFrame frame(Services());
    QAction* find = frame->Action("find");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->text(), QStringLiteral("&Find..."));
    EXPECT_EQ(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_TRUE(find->isEnabled());
    AppContext& context = frame.Context();
    // WriteDay returns 1 here, meaning one note was written for that day.
    ASSERT_EQ(DbNotes(context.database).WriteDay(CalDate(2019, 3, 14), "The plumber came"), 1);
    ASSERT_EQ(DbNotes(context.database).WriteDay(CalDate(2023, 5, 2), "Plumbing is fixed"), 1);

    FindDialog* dialog = Type(frame, QStringLiteral("plumb"));
    ASSERT_NE(dialog, nullptr);
    // "plumb" finds both notes, "plumber" as well as "Plumbing", whatever the case. The 2023 note
    // is expected at row 0, so the 2019 note is row 1.
    ASSERT_EQ(dialog->Model().rowCount(), 2);
    EXPECT_EQ(dialog->Model().index(0).data().toString(),
              QStringLiteral("2023-05-02  Note  Plumbing is fixed"));
    // Down walks the list from the field; Enter goes to the item and closes the dialog.
    QTest::keyClick(dialog->Field(), Qt::Key_Down);
    // Down, sent to the text field, moves the current result from row 0 to row 1. That row is the
    // 2019 note, which Enter then opens.
    EXPECT_EQ(dialog->Results()->currentIndex().row(), 1);
    QTest::keyClick(dialog->Field(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(frame->ShownView(), ViewId::Calendar);
    auto* month = static_cast<ViewCalendar*>(frame->View(ViewId::Calendar));
    ASSERT_GE(month->Control().Selected(), 0);
    // Selected() is a cell index in the month grid, and DateAt maps it back to a date. Opening the
    // 2019 note therefore also turns the view to March 2019.
    EXPECT_EQ(month->Control().Grid().DateAt(month->Control().Selected()), CalDate(2019, 3, 14));
    EXPECT_EQ(month->ShownMonth(), CalDate(2019, 3, 1));

    // Opened again it keeps the words, ready to be typed over; Escape closes it.
    frame->Action("find")->trigger();
    EXPECT_TRUE(dialog->isVisible());
    // The whole previous text is selected, so the next typed character replaces it rather than
    // appending to it.
    EXPECT_EQ(dialog->Field()->selectedText(), QStringLiteral("plumb"));
    QTest::keyClick(dialog->Field(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FindFeatureTest, AReminderFoundIsSelectedInTheRemindersList)
{
    test::TestFrame frame(Services());
    AppContext& context = frame.Context();
    ReminderRecord reminder;
    reminder.text = "Dentist at noon";
    reminder.date = "12152026";
    reminder.time = "1200";
    // The date is written month, day, year ("12152026") and the time as "1200", as the record
    // takes them; Add returns 1 for one reminder added.
    ASSERT_EQ(context.reminders.Add(reminder), 1);
    FindDialog* dialog = Type(frame, QStringLiteral("dentist"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Model().rowCount(), 1);
    // A double click goes there as Enter does.
    QListView* results = dialog->Results();
    const QRect row = results->visualRect(dialog->Model().index(0));
    // The single click makes the row current first, so the double click then acts on an item that
    // is already selected.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(frame->ShownView(), ViewId::Reminders);
    QTreeView* list = static_cast<ViewReminders*>(frame->View(ViewId::Reminders))->List();
    // Rows are compared by their id role, so the check proves the found reminder is the current
    // row, not merely that some row is current.
    EXPECT_EQ(list->currentIndex().data(ReminderListModel::IdRole).toInt(),
              dialog->Model().MatchAt(0)->id);
}

TEST_F(FindFeatureTest, ATodoItemFoundIsSelectedInTheTodoList)
{
    test::TestFrame frame(Services());
    AppContext& context = frame.Context();
    // Three items are added so that "milk" matches exactly one of them, and the list must select
    // that particular one.
    for (const char* desc : {"Paint the fence", "Buy oat milk", "Call the bank"}) {
        TodoItem item;
        item.completion = "0%";
        item.desc = desc;
        ASSERT_EQ(context.todo.Add(item), 1);
    }
    FindDialog* dialog = Type(frame, QStringLiteral("milk"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Model().rowCount(), 1);
    const int id = dialog->Model().MatchAt(0)->id;
    // Key_Enter from the keypad opens the item just as Return does in the notes test.
    QTest::keyClick(dialog->Field(), Qt::Key_Enter);
    EXPECT_EQ(frame->ShownView(), ViewId::Todo);
    EXPECT_EQ(static_cast<ViewTodo*>(frame->View(ViewId::Todo))->List()->SelectedId(), id);
}

} // namespace
} // namespace daybrook
