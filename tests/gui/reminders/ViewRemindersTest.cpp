// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/ViewReminders.h"

#include "base/SettingsStore.h"
#include "gui/reminders/ReminderAlarmClock.h"
#include "gui/reminders/ReminderGuiFixture.h"
#include "gui/reminders/ReminderListModel.h"
#include "reminders/ReminderStore.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Tests the reminders list on its own, without a main window, with an alarm clock attached as the
// program attaches one.
class ViewRemindersTest : public test::ReminderGuiTest {
protected:
    // At 10:00:30, reminders set for 10:01 are still due today, and Advance(31) reaches 10:01:01;
    // reminders at 09:00 are already past for today.
    ViewRemindersTest() : m_clock(2025, 3, 15, 10, 0, 30) {}

    // The view on its own, over the reminders store.
    ViewReminders& MakeView()
    {
        AppContext& context = Context();
        m_view = std::make_unique<ViewReminders>(context.reminders, context.settings, context.theme,
                                                 context.services);
        // The alarm clock goes with the view, as in the program.
        m_alarms =
            new ReminderAlarmClock(context.reminders, context.settings, context.services, *m_view);
        // The view is sized and shown so cells have real rectangles for mouse clicks; a hidden
        // list also does not read its rows.
        m_view->resize(800, 400);
        m_view->show();
        return *m_view;
    }

    QStringList Column(int column)
    {
        QStringList texts;
        // Texts are read in the order the view shows them, so they reflect sorting and filtering.
        const QAbstractItemModel& rows = *m_view->List()->model();
        for (int row = 0; row < rows.rowCount(); ++row)
            texts << rows.index(row, column).data().toString();
        return texts;
    }

    Qt::CheckState Check(int row)
    {
        // The check state sits only in column 0 and is read from Qt::CheckStateRole.
        return m_view->List()
            ->model()
            ->index(row, 0)
            .data(Qt::CheckStateRole)
            .value<Qt::CheckState>();
    }

    void SetCheck(int row, Qt::CheckState state)
    {
        QAbstractItemModel& rows = *m_view->List()->model();
        // The state is written through setData, the same path a user's click on the box takes.
        rows.setData(rows.index(row, 0), state, Qt::CheckStateRole);
    }

    void Select(int row)
    {
        QTreeView* list = m_view->List();
        // The Select flag adds to the current selection without clearing it, so repeated calls
        // build a selection of several rows.
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    void ClickCell(int row, int column)
    {
        QTreeView* list = m_view->List();
        const QRect cell = list->visualRect(list->model()->index(row, column));
        // The click lands in the middle of the cell, in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Delivers posted events, so queued store changes reach the list before the next check.
    void Settle() { QCoreApplication::sendPostedEvents(); }

    test::FixedClock m_clock;
    std::unique_ptr<ViewReminders> m_view;
    ReminderAlarmClock* m_alarms = nullptr; // owned by the view
};

TEST_F(ViewRemindersTest, RowsShowEveryReminderWithItsColumns)
{
    // The last argument becomes the Display column: 1 shows "Yes", 0 shows "No"; Gym, with no such
    // argument, shows "Yes".
    const int daily = AddReminder(1, "00000000", "0900", "Stand-up", 1);
    AddReminder(0, "03172025", "1430", "Dentist", 0);
    const int off = AddReminder(2, "42", "1800", "Gym");
    // SetEnabled returns the number of reminders it changed, here 1.
    ASSERT_EQ(Context().reminders.SetEnabled(off, 0), 1);
    ViewReminders& view = MakeView();
    QTreeView* list = view.List();
    ASSERT_EQ(list->model()->columnCount(), 6);
    const QStringList headers = {"Enable", "Display", "Next Active Time",
                                 "Recur",  "Time",    "Description"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(list->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
    // The first five columns have fixed widths; the Description column only has to be at least 15
    // pixels wide.
    const int widths[] = {50, 50, 125, 120, 65};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(list->columnWidth(column), widths[column]) << column;
    EXPECT_GE(list->columnWidth(5), 15);

    // In the order of their next times: a disabled one is listed too.
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn),
              (QStringList{"Stand-up", "Dentist", "Gym"}));
    EXPECT_EQ(Column(ReminderListModel::kDisplayColumn), (QStringList{"Yes", "No", "Yes"}));
    // At 10:00:30 on Mar 15, the 09:00 reminder next falls tomorrow, so the rows run Mar 16 09:00,
    // Mar 17 14:30, Mar 17 18:00.
    EXPECT_EQ(Column(ReminderListModel::kNextColumn),
              (QStringList{"tomorrow 9:00 AM", "Mar 17 2:30 PM", "Mar 17 6:00 PM"}));
    EXPECT_EQ(Column(ReminderListModel::kTimeColumn),
              (QStringList{"9:00 AM", "2:30 PM", "6:00 PM"}));
    EXPECT_EQ(Check(0), Qt::Checked);
    EXPECT_EQ(Check(2), Qt::Unchecked);
    // IdRole gives the store id behind a row, whatever its position.
    EXPECT_EQ(list->model()->index(0, 0).data(ReminderListModel::IdRole).toInt(), daily);

    // Edit and Delete want a selection.
    auto* edit = view.findChild<QPushButton*>("edit");
    auto* remove = view.findChild<QPushButton*>("delete");
    // With no selection, Edit and Delete start disabled.
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    Select(1);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_EQ(view.findChild<QPushButton*>("add")->toolTip(), QStringLiteral("Add a new Reminder"));
    EXPECT_EQ(remove->toolTip(), QStringLiteral("Delete the selected Reminder(s)"));
    EXPECT_EQ(view.findChild<QCheckBox*>("showOneTime")->toolTip(),
              QStringLiteral("Filter list to show/hide one-time reminders"));
}

TEST_F(ViewRemindersTest, UncheckingARowDisablesTheReminderAndItNoLongerGoesOff)
{
    const int id = AddReminder(1, "00000000", "1001", "Tea");
    ViewReminders& view = MakeView();
    // The start-up tick runs before the change, as it would in the program.
    m_alarms->OnAlarmTimer(); // the first tick at start-up
    SetCheck(0, Qt::Unchecked);
    Settle();
    // The uncheck reaches the store only after Settle, and is stored as enabled = 0.
    EXPECT_EQ(Stored(id).enabled, 0);
    ASSERT_EQ(view.List()->model()->rowCount(), 1) << "a disabled reminder stays listed";
    EXPECT_EQ(Check(0), Qt::Unchecked);

    // 10:00:30 plus 31 seconds gives 10:01:01, Tea's minute.
    m_clock.Advance(31); // 10:01:01
    m_alarms->OnAlarmTimer();
    QTest::qWait(50);
    Settle();
    EXPECT_TRUE(m_sounds.isEmpty());
    // A disabled reminder plays no sound and opens no box.
    EXPECT_TRUE(m_prompter.asked.empty());

    // Checked again, it goes off the next day.
    SetCheck(0, Qt::Checked);
    Settle();
    // Checking the row again writes enabled = 1 back to the store.
    EXPECT_EQ(Stored(id).enabled, 1);
}

TEST_F(ViewRemindersTest, RefreshingTheRowsWritesNothing)
{
    const int id = AddReminder(1, "00000000", "0900", "Stand-up");
    ASSERT_EQ(Context().reminders.SetEnabled(id, 0), 1);
    ViewReminders& view = MakeView();
    for (int i = 0; i < 3; ++i)
        view.Refresh();
    Settle();
    EXPECT_EQ(Stored(id).enabled, 0);
}

TEST_F(ViewRemindersTest, ClickingDisplayTwiceRestoresTheFlags)
{
    const int id = AddReminder(1, "00000000", "0900", "Stand-up", 1);
    MakeView();
    ClickCell(0, ReminderListModel::kDisplayColumn);
    // The click changes the flags at once, before any Settle.
    EXPECT_EQ(Stored(id).flags, 0);
    EXPECT_EQ(Column(ReminderListModel::kDisplayColumn), QStringList{"No"});
    Settle();
    // Settle runs between the clicks so the second click meets the rewritten row.
    ClickCell(0, ReminderListModel::kDisplayColumn);
    EXPECT_EQ(Stored(id).flags, 1);
    EXPECT_EQ(Column(ReminderListModel::kDisplayColumn), QStringList{"Yes"});
}

TEST_F(ViewRemindersTest, FiltersChooseOneTimeAndRecurringReminders)
{
    AddReminder(1, "00000000", "0900", "daily");
    AddReminder(0, "03172025", "1430", "once");
    AddReminder(4, "12250000", "0800", "yearly");
    ViewReminders& view = MakeView();
    struct Case {
        bool oneTime;
        bool recurring;
        QStringList shown;
    };
    // Each case lists, in display order, the rows the two boxes should leave.
    const Case cases[] = {
        {true, true, {"daily", "once", "yearly"}},
        {false, true, {"daily", "yearly"}},
        {true, false, {"once"}},
        {false, false, {}},
    };
    // A box is clicked only when its state differs from the case, so each case starts from the one
    // before; after the loop, both boxes are off.
    for (const Case& c : cases) {
        if (view.findChild<QCheckBox*>("showOneTime")->isChecked() != c.oneTime)
            view.findChild<QCheckBox*>("showOneTime")->click();
        if (view.findChild<QCheckBox*>("showRecurring")->isChecked() != c.recurring)
            view.findChild<QCheckBox*>("showRecurring")->click();
        EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), c.shown)
            << c.oneTime << c.recurring;
    }
    // The menu's filter items are checked as the boxes are, and toggle them.
    std::unique_ptr<QMenu> menu = view.BuildContextMenu();
    EXPECT_EQ(menu->title(), QStringLiteral("Reminder"));
    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // Positions matter below: 1 Edit, 2 Delete, 4 Skip, 5 Move, 7 and 8 the two filters, with
    // separators at 3 and 6.
    EXPECT_EQ(items, (QStringList{"&Add Reminder...", "&Edit Reminder...", "&Delete Reminder...",
                                  "-", "S&kip This Occurrence", "&Move This Occurrence...", "-",
                                  "Show One-Time Reminders", "Show Recurring Reminders"}));
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    EXPECT_FALSE(menu->actions()[1]->isEnabled()) << "no selection";
    EXPECT_FALSE(menu->actions()[2]->isEnabled());
    EXPECT_FALSE(menu->actions()[4]->isEnabled());
    EXPECT_FALSE(menu->actions()[7]->isChecked());
    // The menu item toggles the real box, so only "once" shows.
    menu->actions()[7]->trigger();
    EXPECT_TRUE(view.findChild<QCheckBox*>("showOneTime")->isChecked());
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), QStringList{"once"});
    Select(0);
    menu = view.BuildContextMenu();
    // A menu built after a selection enables Edit.
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    // A one-time reminder has no occurrence to skip or move.
    EXPECT_FALSE(menu->actions()[4]->isEnabled());
    EXPECT_FALSE(menu->actions()[5]->isEnabled());
    EXPECT_TRUE(menu->actions()[7]->isChecked());
    EXPECT_FALSE(menu->actions()[8]->isChecked());
}

TEST_F(ViewRemindersTest, TheNextOccurrenceOfARepeatingReminderIsSkippedOrMovedFromTheMenu)
{
    const int id = AddReminder(1, "00000000", "1001", "Daily");
    ViewReminders& view = MakeView();
    Select(0);
    std::unique_ptr<QMenu> menu = view.BuildContextMenu();
    ASSERT_TRUE(menu->actions()[4]->isEnabled());
    // Taken before the skip: at 10:00:30, the 10:01 reminder is next due today, Mar 15.
    const CalDate first = Context().reminders.Pending().front().next.Date();
    menu->actions()[4]->trigger();
    ReminderEntry entry;
    ASSERT_TRUE(Context().reminders.Get(id, entry));
    EXPECT_FALSE(entry.FallsOn(first));
    // After the skip, the next occurrence is the day after the skipped one.
    EXPECT_EQ(Context().reminders.Pending().front().next.Date().DaysBetween(first), 1);

    // Moved: the following day's occurrence an hour later, set in the dialog.
    m_prompter.dialogScript = [](QDialog& dialog) {
        auto* edit = dialog.findChild<QDateTimeEdit*>("newTime");
        EXPECT_NE(edit, nullptr);
        if (edit)
            edit->setDateTime(edit->dateTime().addSecs(3600));
        dialog.accept();
        return dialog.result();
    };
    Select(0);
    view.BuildContextMenu()->actions()[5]->trigger();
    const CalDateTime moved = Context().reminders.Pending().front().next;
    // The move applies to the following day's occurrence: 10:01 plus one hour gives 11:01 on that
    // day.
    EXPECT_EQ(moved.Date().DaysBetween(first), 1);
    EXPECT_EQ(moved.hour, 11);
    EXPECT_EQ(moved.minute, 1);
}

TEST_F(ViewRemindersTest, AOneTimeReminderThatWentOffIsGoneAfterTheRefresh)
{
    AddReminder(0, "03152025", "1001", "Call back");
    AddReminder(1, "00000000", "1001", "Daily");
    Context().settings.Set(setting::kReminderPopup, true);
    QStringList boxes; // the texts of the Reminder boxes, each answered with OK
    m_prompter.dialogScript = [&boxes](QDialog& box) {
        boxes << box.findChild<QLabel*>(QStringLiteral("text"))->text();
        box.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        return box.result();
    };
    ViewReminders& view = MakeView();
    // The start-up tick runs at 10:00:30, when nothing is due yet.
    m_alarms->OnAlarmTimer();
    ASSERT_EQ(view.List()->model()->rowCount(), 2);
    m_clock.Advance(31); // 10:01:01
    m_alarms->OnAlarmTimer();
    // Both go off; each tells the store's listeners, and the list reads its rows again.
    QTRY_COMPARE(boxes.size(), 2);
    // Both go off in one tick, the one-time reminder first.
    EXPECT_EQ(boxes, (QStringList{"Call back", "Daily"}));
    Settle();
    // The fired one-time reminder has left the list; the daily one now shows tomorrow.
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), QStringList{"Daily"});
    EXPECT_EQ(Column(ReminderListModel::kNextColumn), QStringList{"tomorrow 10:01 AM"});
}

TEST_F(ViewRemindersTest, DeletingSelectedRowsAsksOnceAndDeletesThemAll)
{
    for (const char* text : {"a", "b", "c", "d"})
        AddReminder(1, "00000000", "0900", text);
    ViewReminders& view = MakeView();
    QTreeView* list = view.List();
    // Rows 0, 2 and 3 are selected; row 1 holds "b", the reminder left at the end.
    for (int row : {0, 2, 3})
        Select(row);

    // The confirmation is scripted to be cancelled first.
    m_prompter.answers = {Prompter::Answer::Cancel};
    view.findChild<QPushButton*>("delete")->click();
    Settle();
    EXPECT_EQ(AllStored().size(), 4u) << "Cancel deletes nothing";
    // One question covers all three selected rows.
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_EQ(m_prompter.asked[0].text,
              QStringLiteral("Are you sure you want to delete the selected reminder(s)?"));
    EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Delete?"));

    // The Delete key in the list does the same.
    m_prompter.answers = {Prompter::Answer::Ok};
    list->setFocus();
    // The key goes to the focused list, and this time the answer is OK.
    QTest::keyClick(list, Qt::Key_Delete);
    Settle();
    EXPECT_EQ(m_prompter.asked.size(), 2u);
    // Three reminders are deleted after a single question; only "b" remains.
    ASSERT_EQ(AllStored().size(), 1u);
    EXPECT_EQ(AllStored()[0].text, "b");
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), QStringList{"b"});
}

TEST_F(ViewRemindersTest, HeaderClicksSortAndReverse)
{
    AddReminder(1, "00000000", "0900", "b");
    AddReminder(4, "12250000", "0800", "B");
    AddReminder(0, "03172025", "1430", "ab");
    AddReminder(2, "1", "2100", "a");
    ViewReminders& view = MakeView();
    QHeaderView* header = view.List()->header();
    // A click 5 pixels into a section, at half the header's height, sorts by that column.
    const auto click = [&](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    click(ReminderListModel::kDescriptionColumn);
    // Ascending order puts the capital "B" before the lowercase texts, so the comparison is
    // case-sensitive.
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), (QStringList{"B", "a", "ab", "b"}));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    click(ReminderListModel::kDescriptionColumn);
    // A second click on the same column reverses the order.
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), (QStringList{"b", "ab", "a", "B"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    click(ReminderListModel::kRecurColumn);
    // The rows come in the order of the first AddReminder argument: 0, 1, 2, 4.
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), (QStringList{"ab", "b", "a", "B"}));
    click(ReminderListModel::kTimeColumn);
    EXPECT_EQ(Column(ReminderListModel::kTimeColumn),
              (QStringList{"8:00 AM", "9:00 AM", "2:30 PM", "9:00 PM"}));
    // The sort stays through a refresh.
    view.Refresh();
    // A Refresh rereads the rows but keeps the column and direction of the sort.
    EXPECT_EQ(Column(ReminderListModel::kTimeColumn),
              (QStringList{"8:00 AM", "9:00 AM", "2:30 PM", "9:00 PM"}));
    // Rows that compare equal keep the order shown; read again, they come in the list's own
    // order (by next time).
    click(ReminderListModel::kEnableColumn);
    // Every row is enabled, so all compare equal and keep the order they were shown in.
    EXPECT_EQ(Column(ReminderListModel::kTimeColumn),
              (QStringList{"8:00 AM", "9:00 AM", "2:30 PM", "9:00 PM"}));
    view.Refresh();
    // After a refresh, equal rows fall back to the list's order by next time.
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), (QStringList{"b", "a", "ab", "B"}));
}

TEST_F(ViewRemindersTest, AHiddenListReadsItsRowsWhenShownAgainAndOnceForManyChanges)
{
    const int first = AddReminder(1, "00000000", "0900", "a");
    const int second = AddReminder(1, "00000000", "0930", "b");
    ViewReminders& view = MakeView();
    auto* list = view.findChild<QTreeView*>(QStringLiteral("list"));
    // The spy counts model resets, each one a full reread of the rows.
    QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);

    view.hide();
    AddReminder(1, "00000000", "1100", "c");
    Settle();
    // While hidden, the list neither rereads nor resets, so it still shows two rows.
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(resets.size(), 0);
    view.show();
    // "c" at 11:00 today comes before "a" and "b", whose next times are tomorrow.
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), (QStringList{"c", "a", "b"}));

    resets.clear();
    ASSERT_EQ(Context().reminders.Delete(first), 1);
    ASSERT_EQ(Context().reminders.Delete(second), 1);
    Settle();
    EXPECT_EQ(Column(ReminderListModel::kDescriptionColumn), QStringList{"c"});
    // Two deletes followed by one Settle cause a single reset: the changes are read together.
    EXPECT_EQ(resets.size(), 1);
}

TEST_F(ViewRemindersTest, AddEditAndDoubleClickOpenTheEditor)
{
    AddReminder(1, "00000000", "1100", "Coffee");
    AddReminder(1, "00000000", "0900", "Stand-up");
    ViewReminders& view = MakeView();
    QStringList opened;
    // Each opened dialog is recorded as title plus description and then rejected, so nothing is
    // saved.
    m_prompter.dialogScript = [&](QDialog& dialog) {
        opened << dialog.windowTitle() + ": " +
                      dialog.findChild<QLineEdit*>(QStringLiteral("description"))->text();
        return static_cast<int>(QDialog::Rejected);
    };
    // Add opens the same "Edit Reminder" dialog, prefilled with the text "Reminder!".
    view.findChild<QPushButton*>("add")->click();
    view.List()->clearSelection();
    // Row 1 is Stand-up: Coffee at 11:00 is still due today, and Stand-up is next due tomorrow at
    // 09:00.
    Select(1);
    view.findChild<QPushButton*>("edit")->click();
    // A double click opens the row, except in "Display", where a click toggles the flag.
    const QRect text = view.List()->visualRect(
        view.List()->model()->index(1, ReminderListModel::kDescriptionColumn));
    view.List()->clearSelection();
    QTest::mouseClick(view.List()->viewport(), Qt::LeftButton, {}, text.center());
    // The click selects the row; the double click on the Description cell opens the editor for it.
    QTest::mouseDClick(view.List()->viewport(), Qt::LeftButton, {}, text.center());
    EXPECT_EQ(opened, (QStringList{"Edit Reminder: Reminder!", "Edit Reminder: Stand-up",
                                   "Edit Reminder: Stand-up"}));
    Settle();
    // With every dialog rejected, the store still holds its two reminders.
    EXPECT_EQ(AllStored().size(), 2u) << "Cancel stores nothing";
}

} // namespace
} // namespace daybrook
