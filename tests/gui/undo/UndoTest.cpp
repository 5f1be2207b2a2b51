// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/SpecialEventList.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/todo/LimitedTextEdit.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/TodoModel.h"
#include "gui/todo/ViewTodo.h"
#include "gui/undo/UndoHistory.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Fixture that starts the app with a fixed clock and fills every store. Its State() gives a text
// snapshot without ids, so tests can compare states before and after undo and redo.
class UndoTest : public test::GuiTest {
protected:
    // Saturday 15 March 2025, 10:00.
    UndoTest() : m_clock(2025, 3, 15, 10, 0) {}

    MainWindow& StartFrame()
    {
        // Each call makes a new app; m_app owns it, and resetting m_app ends it, which the restart
        // check relies on.
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        // The first start asks for a weather location; nothing else is answered.
        m_prompter.dialogScript = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
        // Settle lets the dialog and start-up work finish before the frame is used.
        Settle();
        return *m_app->Frame();
    }

    AppContext& Context() { return m_app->Frame()->Context(); }

    static void Settle()
    {
        // Four rounds of processEvents also run events that handlers posted during an earlier
        // round, which a single call would leave queued.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    // Todo items, a weekly and a one-time reminder, two notes and a special event, none of them
    // in the history.
    void Fill()
    {
        AppContext& context = Context();
        // Each row is "description:completion:notes" split on ':'. For example "Book the
        // dentist:100%:call first" gives the three fields, and "Pay the rent:0%:" gives empty
        // notes. So no field may contain a colon.
        for (const char* row : {"Water the plants:0%:", "Book the dentist:100%:call first",
                                "Pay the rent:0%:", "Return the books:100%:"}) {
            const QStringList parts = QString::fromLatin1(row).split(QLatin1Char(':'));
            TodoItem item;
            item.desc = parts[0].toStdString();
            item.completion = parts[1].toStdString();
            item.notes = parts[2].toStdString();
            ASSERT_EQ(context.todo.Add(item), 1);
        }
        ReminderRecord weekly{-1, 2, "10", "0900", 2, "Team meeting", 1, "/sounds/bell.wav", 1};
        ASSERT_EQ(context.reminders.Add(weekly), 1);
        // Add fills in the id of a record passed with -1, which is why the id is read only after
        // the call.
        m_weekly = weekly.id;
        ReminderRecord once{-1, 0, "03202025", "1430", 0, "Dentist", 1, "", 0};
        ASSERT_EQ(context.reminders.Add(once), 1);
        ASSERT_EQ(context.notes.SetNote(CalDate(2025, 3, 10), "Old note"), 1);
        ASSERT_EQ(context.notes.SetNote(CalDate(2025, 3, 15), "Buy bread"), 1);
        Settle();
        // Clearing last means none of the fill counts as a step; the first undo in any test undoes
        // the test's own change, and a full unwind ends with an empty history.
        context.history.Clear();
    }

    // Everything the user can change, without ids (an undone deletion brings a new one).
    std::string State()
    {
        AppContext& context = Context();
        std::string text = "todo:";
        for (const TodoItem& item : context.todo.Items())
            text += " [" + item.desc + " " + item.completion + " " + item.notes + "]";
        text += "\nreminders:";
        std::vector<std::string> reminders;
        // Lines are sorted before they are joined, so the snapshot does not depend on the order
        // Entries() yields them in.
        for (const auto& [id, entry] : context.reminders.Entries()) {
            ReminderRecord record = entry.ToRecord();
            std::string line = " [" + record.text + " " + record.date + " " + record.time + " " +
                               std::to_string(record.enabled) + " " + record.soundFile;
            for (const auto& [day, moved] : entry.exceptions)
                line += " x" + std::to_string(day) + (moved ? "@" + moved->TimeText() : "");
            if (const CalDateTime* snooze = context.reminders.SnoozedUntil(id))
                line += " snoozed " + snooze->TimeText();
            reminders.push_back(line + "]");
        }
        std::sort(reminders.begin(), reminders.end());
        for (const std::string& line : reminders)
            text += line;
        text += "\nnotes:";
        DbNotes table(context.database);
        NoteMap notes;
        // The range from year 1 to 9999 takes in every stored note, read from the database table
        // rather than the note cache.
        table.ReadRange(CalDate(1, 1, 1), CalDate(9999, 12, 31), notes);
        for (const auto& [day, note] : notes)
            text += " [" + day + " " + note + "]";
        text += "\nevents:";
        for (const SpecialEvent& event : context.specialEvents.Events())
            text += " [" + event.description + "]";
        return text;
    }

    QString ActionText(const char* name) { return m_app->Frame()->Action(name)->text(); }

    int ReminderNamed(const std::string& text)
    {
        for (const auto& [id, entry] : Context().reminders.Entries()) {
            if (entry.text == text)
                return id;
        }
        // Returns -1 when no reminder has the given text; callers compare against it.
        return -1;
    }

    // The fixed clock keeps date-dependent results stable, such as which occurrence of the weekly
    // reminder is pending next.
    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
    int m_weekly = -1;
};

TEST_F(UndoTest, EveryKindOfChangeIsUndoneAndRedoneThroughTheStores)
{
    MainWindow& frame = StartFrame();
    Fill();
    AppContext& context = Context();
    auto* todoView = dynamic_cast<ViewTodo*>(frame.View(ViewId::Todo));
    ASSERT_NE(todoView, nullptr);
    TodoListView& list = *todoView->List();
    // Gives -1 when no item has that description.
    const auto todoId = [&](const char* desc) {
        for (const TodoItem& item : context.todo.Items()) {
            if (item.desc == desc)
                return item.id;
        }
        return -1;
    };

    struct Case {
        const char* undoText;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"Add Todo Item",
         [&] {
             m_prompter.dialogScript = [](QDialog& dialog) {
                 if (dialog.windowTitle() != QStringLiteral("Todo"))
                     return static_cast<int>(QDialog::Rejected);
                 dialog.findChild<QLineEdit*>(QStringLiteral("description"))
                     ->setText(QStringLiteral("Call the bank"));
                 return static_cast<int>(QDialog::Accepted);
             };
             test::Trigger(frame, "addTodo");
         }},
        {"Complete Todo Item",
         [&] {
             // Ticks the completion box of row 0, "Water the plants" at 0% after Fill, through the
             // model, the same path a click takes.
             list.model()->setData(list.model()->index(0, TodoModel::kCompletionColumn),
                                   Qt::Checked, Qt::CheckStateRole);
         }},
        {"Edit Todo Item",
         [&] { (void)context.todo.SetNotes(todoId("Pay the rent"), "by Friday"); }},
        {"Reorder Todo Items", [&] { (void)context.todo.Move(todoId("Pay the rent"), 0); }},
        {"Move Completed", [&] { test::Trigger(frame, "moveCompletedTodos"); }},
        {"Delete Completed",
         [&] {
             // The Ok answers the confirmation prompt before the completed items are deleted.
             m_prompter.answers = {Prompter::Answer::Ok};
             test::Trigger(frame, "deleteCompletedTodos");
         }},
        {"Delete Todo Item", [&] { (void)context.todo.DeleteMany({todoId("Pay the rent")}); }},
        {"Add Reminder",
         [&] {
             ReminderRecord record{-1, 1, "00000000", "0700", 0, "Stretch", 1, "", 0};
             (void)context.reminders.Add(record);
         }},
        {"Edit Reminder",
         [&] {
             ReminderEntry entry;
             context.reminders.Get(ReminderNamed("Stretch"), entry);
             ReminderRecord record = entry.ToRecord();
             record.time = "0715";
             (void)context.reminders.Update(record);
         }},
        {"Disable Reminder",
         [&] { (void)context.reminders.SetEnabled(ReminderNamed("Dentist"), 0); }},
        {"Snooze Reminder", [&] { (void)context.reminders.Snooze(ReminderNamed("Stretch"), 10); }},
        {"Skip Occurrence",
         [&] {
             (void)context.reminders.SetOccurrence(ReminderNamed("Team meeting"),
                                                   CalDate(2025, 3, 17), std::nullopt);
         }},
        {"Move Occurrence",
         [&] {
             (void)context.reminders.SetOccurrence(ReminderNamed("Team meeting"),
                                                   CalDate(2025, 3, 24),
                                                   CalDateTime(2025, 3, 25, 11, 30));
         }},
        {"Delete Reminder", [&] { (void)context.reminders.Delete(ReminderNamed("Team meeting")); }},
        {"Edit Note", [&] { (void)context.notes.SetNote(CalDate(2025, 3, 16), "Call mum"); }},
        {"Delete Note", [&] { (void)context.notes.SetNote(CalDate(2025, 3, 15), ""); }},
        {"Delete Notes",
         [&] {
             m_prompter.answers = {Prompter::Answer::Ok};
             test::Trigger(frame, "deleteAllNotes");
         }},
        {"Edit Special Events",
         [&] {
             SpecialEvent event;
             event.day = 1;
             event.month = 4;
             event.description = "Spring fair";
             // The event is saved and the list reloaded, so State() reads the stored list.
             context.specialEvents.Store(-1, event);
             ASSERT_TRUE(context.specialEvents.Save());
             context.specialEvents.Reload();
         }},
    };

    const std::string start = State();
    // states[0] is the start and states[i] is the state after case i; the unwind below walks this
    // list.
    std::vector<std::string> states = {start};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.undoText);
        const std::string before = State();
        // Each case runs on top of the state the cases before it left, so their order matters; for
        // example "Edit Reminder" and "Snooze Reminder" need "Stretch", which "Add Reminder"
        // creates.
        test.change();
        Settle();
        const std::string after = State();
        // Asserting a real change first keeps an undo that does nothing from passing when it
        // restores the same text.
        ASSERT_NE(after, before);
        EXPECT_EQ(ActionText("undo"), QStringLiteral("Undo ") + QLatin1String(test.undoText));
        ASSERT_TRUE(test::Trigger(frame, "undo"));
        Settle();
        EXPECT_EQ(State(), before);
        EXPECT_EQ(ActionText("redo"), QStringLiteral("Redo ") + QLatin1String(test.undoText));
        ASSERT_TRUE(test::Trigger(frame, "redo"));
        Settle();
        // Redo brings back the exact state after the change, so the next case builds on it and the
        // history gains one step per case.
        EXPECT_EQ(State(), after);
        states.push_back(after);
    }

    // Every step back, across a view switch, to where the session began, and forward again.
    frame.ShowView(ViewId::Reminders);
    // Counts down from the last step to 1; undoing step k must give states[k-1], so the loop ends
    // at the start state.
    for (std::size_t step = states.size() - 1; step > 0; --step) {
        ASSERT_TRUE(test::Trigger(frame, "undo"));
        Settle();
        EXPECT_EQ(State(), states[step - 1]) << "undoing step " << step;
    }
    // Once every step is undone the action is disabled and its text has no step name, which holds
    // only because Fill cleared the history.
    EXPECT_FALSE(frame.Action("undo")->isEnabled());
    EXPECT_EQ(ActionText("undo"), QStringLiteral("Undo"));
    frame.ShowView(ViewId::Todo);
    for (std::size_t step = 1; step < states.size(); ++step) {
        ASSERT_TRUE(test::Trigger(frame, "redo"));
        Settle();
        EXPECT_EQ(State(), states[step]) << "redoing step " << step;
    }
}

TEST_F(UndoTest, CtrlZInTheTodoViewBringsADeletedItemBackWithItsPlaceCompletionAndNotes)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_ACTIVATES();
    MainWindow& frame = StartFrame();
    Fill();
    AppContext& context = Context();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.activateWindow();
    frame.ShowView(ViewId::Todo);
    auto* view = dynamic_cast<ViewTodo*>(frame.View(ViewId::Todo));
    ASSERT_NE(view, nullptr);
    TodoListView& list = *view->List();
    // The items are copied before the delete, so the order can be compared after the item comes
    // back.
    const std::deque<TodoItem> before = context.todo.Items();

    list.SelectRow(1); // "Book the dentist", done, with notes
    list.setFocus();
    // Answers the delete confirmation that the Delete key brings up.
    m_prompter.answers = {Prompter::Answer::Ok};
    QTest::keyClick(&list, Qt::Key_Delete);
    Settle();
    // Four items from Fill, minus the one deleted.
    ASSERT_EQ(context.todo.Count(), 3);
    EXPECT_EQ(ActionText("undo"), QStringLiteral("Undo Delete Todo Item"));

    QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    ASSERT_EQ(context.todo.Count(), 4);
    // The item comes back at row 1, its old place, with its completion and notes.
    const TodoItem& back = context.todo.Items()[1];
    EXPECT_EQ(back.desc, "Book the dentist");
    EXPECT_EQ(back.completion, "100%");
    EXPECT_EQ(back.notes, "call first");
    // Compares each row's description, so the other items keep their order too.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(context.todo.Items()[row].desc, before[row].desc);

    // Ctrl+Shift+Z and Ctrl+Y make it again.
    QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    // Redo by Ctrl+Shift+Z: 4 → 3; then Ctrl+Z goes back to 4 and Ctrl+Y to 3 again.
    EXPECT_EQ(context.todo.Count(), 3);
    QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    QTest::keyClick(&list, Qt::Key_Y, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(context.todo.Count(), 3);

    // The database holds what the store shows, also after a restart.
    QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
    // One more undo leaves 4 items, the state that must survive the restart.
    Settle();
    const std::string path = context.database.Path();
    // Ends the app before the file is opened again, so the check reads only what was written to
    // disk.
    m_app.reset();
    Database database;
    ASSERT_TRUE(database.Open(path));
    TodoStore stored(database);
    ASSERT_TRUE(stored.Reload());
    ASSERT_EQ(stored.Count(), 4);
    EXPECT_EQ(stored.Items()[1].desc, "Book the dentist");
    EXPECT_EQ(stored.Items()[1].notes, "call first");
}

TEST_F(UndoTest, CtrlZInTheRemindersViewBringsADeletedReminderBackWithItsAlarmAndExceptions)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_ACTIVATES();
    MainWindow& frame = StartFrame();
    Fill();
    AppContext& context = Context();
    // Skipping Wednesday 19 March adds an exception, then the history is cleared, so the delete is
    // the only step to undo.
    ASSERT_EQ(context.reminders.SetOccurrence(m_weekly, CalDate(2025, 3, 19), std::nullopt), 1);
    Settle();
    context.history.Clear();
    const std::string before = State();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.activateWindow();
    frame.ShowView(ViewId::Reminders);
    auto* tree = frame.View(ViewId::Reminders)->findChild<QTreeView*>(QStringLiteral("list"));
    ASSERT_NE(tree, nullptr);
    tree->setFocus();
    const QAbstractItemModel* model = tree->model();
    // Looks at every column of a row, so the test does not depend on which column shows the
    // reminder text.
    const auto showsMeeting = [&](int row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->index(row, column)
                    .data()
                    .toString()
                    .contains(QStringLiteral("Team meeting")))
                return true;
        }
        return false;
    };
    int row = 0;
    while (row < model->rowCount() && !showsMeeting(row))
        ++row;
    // Fails if no row shows the meeting, rather than selecting an index past the end.
    ASSERT_LT(row, model->rowCount());
    tree->setCurrentIndex(model->index(row, 0));
    m_prompter.answers = {Prompter::Answer::Ok};
    QTest::keyClick(tree, Qt::Key_Delete);
    Settle();
    ASSERT_EQ(ReminderNamed("Team meeting"), -1);
    EXPECT_EQ(ActionText("undo"), QStringLiteral("Undo Delete Reminder"));

    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    // State() includes exceptions, snooze and the sound file, so this compares the whole reminder,
    // not only its text.
    EXPECT_EQ(State(), before);
    const int id = ReminderNamed("Team meeting");
    ASSERT_NE(id, -1);
    // Its alarm is pending again: Wednesday 19 March stays skipped, Monday 17 March rings.
    bool pending = false;
    // With the clock at Saturday 15 March 10:00, the next ring expected is Monday 17 March at 9,
    // showing the skip on the 19th did not change which day rings next.
    for (const ReminderEntry& entry : context.reminders.Pending()) {
        if (entry.id == id) {
            pending = true;
            EXPECT_EQ(entry.next.Date(), CalDate(2025, 3, 17));
            EXPECT_EQ(entry.next.hour, 9);
        }
    }
    EXPECT_TRUE(pending);
}

TEST_F(UndoTest, ATextFieldWithTheFocusKeepsItsOwnUndoAndRedo)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_ACTIVATES();
    MainWindow& frame = StartFrame();
    Fill();
    AppContext& context = Context();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.activateWindow();
    frame.ShowView(ViewId::Todo);
    auto* view = dynamic_cast<ViewTodo*>(frame.View(ViewId::Todo));
    ASSERT_NE(view, nullptr);
    (void)context.todo.DeleteMany({context.todo.Items().back().id});
    Settle();
    ASSERT_TRUE(frame.Action("undo")->isEnabled());
    const int count = context.todo.Count();

    // Row 0 is "Water the plants", which has empty notes, so after typing the editor holds exactly
    // "milk".
    view->List()->SelectRow(0);
    Settle();
    QPlainTextEdit* notes = view->Notes();
    notes->setFocus();
    // Waits for focus, since key events are only meant for the editor once it has focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notes->hasFocus(); }));
    QTest::keyClicks(notes, QStringLiteral("milk"));
    ASSERT_EQ(notes->toPlainText(), QStringLiteral("milk"));

    // With the editor focused, Ctrl+Z removes the typed text, and the item count shows the app's
    // deletion was not undone.
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(notes->toPlainText(), QString());
    EXPECT_EQ(context.todo.Count(), count); // the deletion stays
    QTest::keyClick(notes, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("milk"));
    // Ctrl+Shift+Z also stays in the editor: the count is unchanged and the app's undo step is
    // still available.
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(context.todo.Count(), count);
    EXPECT_TRUE(frame.Action("undo")->isEnabled());
}

} // namespace
} // namespace daybrook
