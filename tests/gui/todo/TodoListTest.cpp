// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/db/DbTestSupport.h"
#include "gui/GuiFixture.h"
#include "gui/theme/ThemeColour.h"
#include "gui/todo/LimitedTextEdit.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/TodoModel.h"
#include "gui/todo/ViewTodo.h"
#include "themes/ThemeContrast.h"
#include "todo/TodoStore.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class TodoListTest : public test::GuiTest {
protected:
    // m_store and m_model are the context's own store and model, so a change made through the
    // store reaches every list built on m_model.
    TodoListTest() : m_context(Objects()), m_store(m_context.todo), m_model(m_context.todoModel) {}

    // Stores items written as "desc:completion" at the end of the list.
    void AddItems(std::initializer_list<const char*> items)
    {
        for (const char* text : items) {
            const std::string entry = text;
            TodoItem item;
            // The text is split at the first ':', so "A:50%" gives desc "A" and completion "50%".
            item.desc = entry.substr(0, entry.find(':'));
            item.completion = entry.substr(entry.find(':') + 1);
            // Each item gets notes that the notes pane test expects, such as "notes of B".
            item.notes = "notes of " + item.desc;
            // Add returns 1 when the item was stored.
            ASSERT_EQ(m_store.Add(item), 1);
        }
    }

    // The rows as "desc:completion" (a + after a checked one's completion).
    static std::string Rows(const TodoListView& list)
    {
        const QAbstractItemModel& model = *list.model();
        std::string text;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex completion = model.index(row, TodoModel::kCompletionColumn);
            // Rows are joined by single spaces; A checked at 100% appears as "A:100%+".
            text +=
                (text.empty() ? "" : " ") +
                model.index(row, TodoModel::kDescriptionColumn).data().toString().toStdString() +
                ":" + completion.data().toString().toStdString() +
                (completion.data(Qt::CheckStateRole) == Qt::Checked ? "+" : "");
        }
        return text;
    }

    // Whether a row's description is drawn struck through in a softer colour that still reads.
    static bool LooksCompleted(const TodoListView& list, int row)
    {
        // CellLook gives the style option the list would paint this cell with; its text colour is
        // compared with the list's own.
        const QStyleOptionViewItem look = list.CellLook(row, TodoModel::kDescriptionColumn);
        const QColor text = look.palette.color(QPalette::Text);
        const QColor back = look.palette.color(QPalette::Base);
        const QColor own = list.palette().color(QPalette::Text);
        const double ratio = ContrastRatio(FromQColor(text), FromQColor(back));
        // Each call also checks the contrast against kTextContrast, for open rows and completed
        // rows alike.
        EXPECT_GE(ratio, kTextContrast);
        // Both strike-out and a text colour different from the list's own are needed for a row to
        // count as completed.
        return look.font.strikeOut() && text != own;
    }

    // The list as the table holds it, read by a store made anew.
    std::string Stored()
    {
        TodoStore fresh(m_context.database);
        EXPECT_TRUE(fresh.Reload());
        std::string text;
        for (const TodoItem& item : fresh.Items())
            text += (text.empty() ? "" : " ") + item.desc + ":" + item.completion;
        return text;
    }

    // Runs the posted messages (and those they post in turn).
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    static void Show(QWidget& widget)
    {
        widget.resize(480, 360);
        widget.show();
        // Waiting until the window is exposed lets visualRect and the simulated clicks hit rows
        // that have actually been laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // The middle of a row's description.
    static QPoint RowCenter(const TodoListView& list, int row)
    {
        return list.visualRect(list.model()->index(row, TodoModel::kDescriptionColumn)).center();
    }

    // rows without the check marks: what the table holds for them.
    static std::string Unchecked(std::string rows)
    {
        // "A:100%+ B:0%" becomes "A:100% B:0%", the form that Stored gives.
        std::erase(rows, '+');
        return rows;
    }

    void DeleteAll()
    {
        std::vector<int> all;
        for (const TodoItem& item : m_store.Items())
            all.push_back(item.id);
        ASSERT_EQ(m_store.DeleteMany(all), 1);
    }

    // Makes every insert into the table fail, as a full disk would.
    void RefuseInserts()
    {
        const std::string path = m_context.database.Path();
        m_context.database.Close();
        test::RawDb(path).Exec("CREATE TRIGGER refuse BEFORE INSERT ON Todo "
                               "BEGIN SELECT RAISE(ABORT, 'full'); END;");
        ASSERT_TRUE(m_context.database.Open(path));
    }

    static int SelectedRow(const TodoListView& list) { return list.SelectedRow(); }

    AppContext& m_context;
    TodoStore& m_store;
    TodoModel& m_model;
};

TEST_F(TodoListTest, TheCheckBoxCompletesAndReopensAnItem)
{
    // A starts at 50% so that reopening it at 0% can be told apart from restoring its old value.
    AddItems({"A:50%", "B:0%"});
    TodoListView list(m_model, m_prompter);
    Show(list);
    list.SelectRow(0);
    list.setFocus();

    // Space toggles the check box of the selected row.
    QTest::keyClick(&list, Qt::Key_Space);
    Settle();
    EXPECT_EQ(Rows(list), "A:100%+ B:0%");
    EXPECT_TRUE(LooksCompleted(list, 0));
    EXPECT_FALSE(LooksCompleted(list, 1));

    // A click on the check box reopens it at 0%, not at the 50% it had before.
    const QRect cell = list.visualRect(m_model.index(0, TodoModel::kCompletionColumn));
    // The click lands near the left edge of the completion cell, on its check box.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + 10, cell.center().y()));
    Settle();
    EXPECT_EQ(Rows(list), "A:0% B:0%");
    EXPECT_FALSE(LooksCompleted(list, 0));
    EXPECT_EQ(Stored(), "A:0% B:0%");
}

TEST_F(TodoListTest, ListsSharingTheModelFollowEveryChangeOfTheStore)
{
    AddItems({"A:0%", "B:0%", "C:0%"});
    TodoListView view(m_model, m_prompter);
    TodoListView desklet(m_model, m_prompter);
    view.SelectRow(2);
    desklet.SelectRow(0);
    // The spies tell an update of one row from a reset of the whole model.
    QSignalSpy resets(&m_model, &QAbstractItemModel::modelReset);
    QSignalSpy rowChanges(&m_model, &QAbstractItemModel::dataChanged);

    // One item's new completion shows in its row only; both selections stay.
    ASSERT_TRUE(m_model.setData(m_model.index(1, TodoModel::kCompletionColumn), Qt::Checked,
                                Qt::CheckStateRole));
    EXPECT_EQ(resets.size(), 0);
    ASSERT_EQ(rowChanges.size(), 1);
    EXPECT_EQ(rowChanges[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(Rows(desklet), "A:0% B:100%+ C:0%");
    EXPECT_EQ(view.SelectedRow(), 2);
    EXPECT_EQ(desklet.SelectedRow(), 0);

    // An item added elsewhere (the desklet, an import) shows in both and is selected in both.
    TodoItem added;
    added.desc = "D";
    added.completion = "0%";
    // Adding through the store resets the model once, and both lists select the new item.
    ASSERT_EQ(m_store.Add(added), 1);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(Rows(view), "A:0% B:100%+ C:0% D:0%");
    EXPECT_EQ(view.SelectedId(), added.id);
    EXPECT_EQ(desklet.SelectedId(), added.id);

    // Deleting another item keeps each list on the item it had selected.
    ASSERT_EQ(m_store.DeleteMany({m_model.IdAt(0)}), 1);
    EXPECT_EQ(Rows(desklet), "B:100%+ C:0% D:0%");
    EXPECT_EQ(view.SelectedId(), added.id);
    EXPECT_EQ(desklet.SelectedRow(), 2);
}

TEST_F(TodoListTest, MoveCompletedSendsTheDoneItemsAboveTheLastOpenOneDown)
{
    struct Case {
        std::initializer_list<const char*> items;
        std::string rows;
    };
    // In the first case, A and C go below D, the last open item, keeping their order; in the
    // second, B is already below A, so nothing moves, yet the button is still enabled.
    const Case cases[] = {
        {{"A:100%", "B:0%", "C:100%", "D:0%"}, "B:0% D:0% A:100%+ C:100%+"},
        {{"A:0%", "B:100%"}, "A:0% B:100%+"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty table with a new view.
        DeleteAll();
        AddItems(c.items);
        ViewTodo view(m_model, m_context.theme, m_prompter);
        Show(view);
        auto* button = view.findChild<QPushButton*>(QStringLiteral("moveCompleted"));
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        EXPECT_EQ(Rows(*view.List()), c.rows);
        // Unchecked drops the check marks, since the table stores only the completion.
        EXPECT_EQ(Stored(), Unchecked(c.rows));
    }
}

TEST_F(TodoListTest, AMouseDragMovesARowBeforeTheRowItIsDroppedOn)
{
    AddItems({"A:0%", "B:0%", "C:0%", "D:0%"});
    TodoListView list(m_model, m_prompter);
    Show(list);
    QWidget* viewport = list.viewport();
    // The drag first moves 3 px, then past startDragDistance, which starts it; DropRow is read
    // before the release, and -1 means the drop is abandoned.
    const auto drag = [&](int from, QPoint to) {
        const QPoint start = RowCenter(list, from);
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, start + QPoint(0, 3));
        QTest::mouseMove(viewport, start + QPoint(0, QApplication::startDragDistance() + 1));
        EXPECT_TRUE(list.IsDragging());
        QTest::mouseMove(viewport, to);
        const int highlighted = list.DropRow();
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        EXPECT_FALSE(list.IsDragging());
        Settle();
        return highlighted;
    };

    // On itself and on the row below: nothing moves.
    EXPECT_EQ(drag(1, RowCenter(list, 1) + QPoint(30, 4)), 1);
    EXPECT_EQ(drag(1, RowCenter(list, 2)), 2);
    EXPECT_EQ(Rows(list), "A:0% B:0% C:0% D:0%");

    // A onto D lands before D; the moved item is selected.
    EXPECT_EQ(drag(0, RowCenter(list, 3)), 3);
    EXPECT_EQ(Rows(list), "B:0% C:0% A:0% D:0%");
    EXPECT_EQ(SelectedRow(list), 2);

    // Below the rows: the end of the list. Outside the list: abandoned.
    EXPECT_EQ(drag(0, QPoint(40, viewport->height() - 5)), 4);
    EXPECT_EQ(Rows(list), "C:0% A:0% D:0% B:0%");
    // 50 px below the viewport, the drop is abandoned and nothing moves.
    EXPECT_EQ(drag(0, QPoint(40, viewport->height() + 50)), -1);
    EXPECT_EQ(Rows(list), "C:0% A:0% D:0% B:0%");
    EXPECT_EQ(Stored(), "C:0% A:0% D:0% B:0%");
}

TEST_F(TodoListTest, DeleteAsksFirstAndSelectsTheRowThatTookThePlace)
{
    AddItems({"A:0%", "B:100%", "C:0%"});
    TodoListView list(m_model, m_prompter);
    Show(list);
    list.SelectRow(2);
    list.setFocus();

    // Cancel leaves every row in place; exactly one question was asked.
    m_prompter.answers = {Prompter::Answer::Cancel};
    QTest::keyClick(&list, Qt::Key_Delete);
    Settle();
    EXPECT_EQ(Rows(list), "A:0% B:100%+ C:0%");
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_EQ(m_prompter.asked[0].text,
              QStringLiteral("Are you sure you want to delete the selected item(s)?"));
    EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Delete?"));

    // C was the last row, so after it is deleted the selection goes to B, now the last row.
    m_prompter.answers = {Prompter::Answer::Ok};
    QTest::keyClick(&list, Qt::Key_Delete);
    Settle();
    EXPECT_EQ(Rows(list), "A:0% B:100%+");
    EXPECT_EQ(SelectedRow(list), 1);

    // Delete Completed asks its own question and keeps the selection on the same item.
    list.SelectRow(0);
    m_prompter.asked.clear();
    m_prompter.answers = {Prompter::Answer::Ok};
    test::Trigger(list, "deleteCompletedTodos");
    Settle();
    EXPECT_EQ(m_prompter.asked.at(0).text,
              QStringLiteral("Are you sure you want to delete all completed item(s)?"));
    EXPECT_EQ(Rows(list), "A:0%");
    EXPECT_EQ(SelectedRow(list), 0);
    EXPECT_EQ(Stored(), "A:0%");
}

TEST_F(TodoListTest, HeaderSortingBecomesTheListsOwnOrder)
{
    AddItems({"c:25%", "a:100%", "B:5%"});
    TodoListView list(m_model, m_prompter);
    Show(list);
    QWidget* header = list.header()->viewport();
    const auto clickHeader = [&](int column) {
        const QPoint at(list.header()->sectionViewportPosition(column) + 10, 5);
        QTest::mouseClick(header, Qt::LeftButton, {}, at);
        Settle();
    };

    // Column 0 sorts by completion as a number: 5% < 25% < 100%, whereas by text "100%" would come
    // before "25%".
    clickHeader(0);
    EXPECT_EQ(Rows(list), "B:5% c:25% a:100%+");
    clickHeader(0); // the same header again: the other way round
    EXPECT_EQ(Rows(list), "a:100%+ c:25% B:5%");
    clickHeader(1); // another header starts ascending, ignoring case
    EXPECT_EQ(Rows(list), "a:100%+ B:5% c:25%");
    // The header's order is written to the table, and Reset, which reads the model afresh, keeps
    // it.
    clickHeader(0);
    EXPECT_EQ(Stored(), "B:5% c:25% a:100%");
    m_model.Reset();
    EXPECT_EQ(Rows(list), "B:5% c:25% a:100%+");
}

TEST_F(TodoListTest, ATypedCompletionIsStoredAsTypedAndOfferedFirstNextTime)
{
    TodoListView list(m_model, m_prompter);
    Show(list);
    QStringList offered;
    // The script records the completions offered, checks that the first is selected, then types a
    // description and "40%".
    m_prompter.dialogScript = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Todo"));
        auto* completion = dialog.findChild<QComboBox*>(QStringLiteral("completion"));
        offered.clear();
        for (int i = 0; i < completion->count(); ++i)
            offered << completion->itemText(i);
        EXPECT_EQ(completion->currentIndex(), 0);
        dialog.findChild<QLineEdit*>(QStringLiteral("description"))->setText("Paint the fence");
        completion->setEditText(QStringLiteral("40%"));
        return static_cast<int>(QDialog::Accepted);
    };
    list.setFocus();
    // Insert opens the add dialog; the eight defaults are offered.
    QTest::keyClick(&list, Qt::Key_Insert);
    Settle();
    EXPECT_EQ(offered.join(' '), QStringLiteral("0% 10% 25% 33% 50% 66% 75% 100%"));
    EXPECT_EQ(Rows(list), "Paint the fence:40%");
    EXPECT_EQ(SelectedRow(list), 0);

    // Return edits the selected item; the stored "40%" is offered first, followed by the eight
    // defaults, nine in all.
    QTest::keyClick(&list, Qt::Key_Return);
    Settle();
    EXPECT_EQ(offered.join(' '), QStringLiteral("40% 0% 10% 25% 33% 50% 66% 75% 100%"));
    EXPECT_EQ(Stored(), "Paint the fence:40%");

    // A double click on the description edits too.
    offered.clear();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowCenter(list, 0));
    Settle();
    // A double click opens the same dialog, again with nine completions.
    EXPECT_EQ(offered.size(), 9);
}

TEST_F(TodoListTest, AnAddTheTableRefusesKeepsWhatWasTyped)
{
    TodoListView list(m_model, m_prompter);
    // The trigger is added after the list is built, so only the Add fails.
    RefuseInserts();
    int runs = 0;
    m_prompter.dialogScript = [&](QDialog& dialog) {
        auto* description = dialog.findChild<QLineEdit*>(QStringLiteral("description"));
        // On the first run the script types and accepts; the insert fails, an "Error" message is
        // shown, and the dialog opens again with the typed text, which the second run checks and
        // rejects.
        if (++runs == 1) {
            description->setText("Call the plumber");
            return static_cast<int>(QDialog::Accepted);
        }
        EXPECT_EQ(description->text(), QStringLiteral("Call the plumber"));
        return static_cast<int>(QDialog::Rejected);
    };
    test::Trigger(list, "addTodo");
    Settle();
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Error"));
    // Nothing was added to the model.
    EXPECT_EQ(m_model.rowCount(), 0);
}

TEST_F(TodoListTest, CtrlArrowsMoveTheSelectedItemAndTheOrderIsKept)
{
    AddItems({"A:0%", "B:0%", "C:0%"});
    TodoListView list(m_model, m_prompter);
    Show(list);
    list.SelectRow(0);
    list.setFocus();
    // Ctrl+Down moves the item itself, not only the selection, and the new order is stored.
    QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Rows(list), "B:0% A:0% C:0%");
    EXPECT_EQ(SelectedRow(list), 1);
    EXPECT_EQ(Stored(), "B:0% A:0% C:0%");

    QTest::keyClick(&list, Qt::Key_Up, Qt::ControlModifier);
    // A second Ctrl+Up at the top changes nothing.
    QTest::keyClick(&list, Qt::Key_Up, Qt::ControlModifier); // already at the top
    Settle();
    EXPECT_EQ(Rows(list), "A:0% B:0% C:0%");
    EXPECT_EQ(Stored(), "A:0% B:0% C:0%");
}

TEST_F(TodoListTest, TheMenuAndTheButtonsGreyWhatCannotRun)
{
    AddItems({"A:0%", "B:0%"});
    ViewTodo view(m_model, m_context.theme, m_prompter);
    Show(view);
    TodoListView& list = *view.List();
    // With no selection only Add is enabled; the digits follow the buttons in the order add, edit,
    // delete, moveCompleted, deleteCompleted.
    list.clearSelection();
    Settle();
    const auto enabled = [&] {
        // CreateContextMenu builds a new menu on each call; the unique_ptr deletes it.
        std::unique_ptr<QMenu> menu(list.CreateContextMenu(nullptr));
        QString text;
        for (QAction* action : menu->actions())
            text += action->text() + (action->isEnabled() ? "+ " : "- ");
        for (const char* name : {"add", "edit", "delete", "moveCompleted", "deleteCompleted"})
            text +=
                view.findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled() ? '1' : '0';
        return text;
    };
    EXPECT_EQ(enabled(), "&Add Todo...+ &Edit Todo...- &Delete Todo...- &Move Completed- "
                         "Delete &Completed...- 10000");
    // Selecting B enables Edit and Delete; completing A, which sits above the open B, enables Move
    // Completed and Delete Completed.
    list.SelectRow(1);
    ASSERT_TRUE(m_model.setData(m_model.index(0, TodoModel::kCompletionColumn), Qt::Checked,
                                Qt::CheckStateRole));
    Settle();
    EXPECT_EQ(enabled(), "&Add Todo...+ &Edit Todo...+ &Delete Todo...+ &Move Completed+ "
                         "Delete &Completed...+ 11111");
    EXPECT_EQ(view.findChild<QPushButton*>(QStringLiteral("add"))->toolTip(),
              QStringLiteral("Add a new Todo"));
}

TEST_F(TodoListTest, TheNotesPaneShowsAndKeepsTheSelectedItemsNotes)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_ACTIVATES();
    AddItems({"A:0%", "B:0%"});
    ViewTodo view(m_model, m_context.theme, m_prompter);
    Show(view);
    TodoListView& list = *view.List();
    LimitedTextEdit& notes = *view.Notes();
    list.SelectRow(1);
    Settle();
    // Selecting a row fills the pane with that item's notes.
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("notes of B"));

    // Typed notes are written when the pane loses the focus, and never beyond 2048 characters.
    notes.setFocus();
    notes.moveCursor(QTextCursor::End);
    QTest::keyClicks(&notes, " and more");
    // The 3000 characters are cut so that the whole text stays at 2048.
    notes.insertPlainText(QString(3000, QChar('x')));
    EXPECT_EQ(LimitedTextEdit::CharCount(notes.toPlainText()), 2048);
    // Moving the focus to the list writes the notes to the store.
    list.setFocus();
    TodoItem item;
    // GetAt reads the item at position 1, B, and returns 1 on success.
    ASSERT_EQ(m_store.GetAt(1, item), 1);
    // "notes of B and more" is 10 + 9 = 19 characters, so 2048 - 19 x's fit after it.
    EXPECT_EQ(item.notes, "notes of B and more" + std::string(2048 - 19, 'x'));

    list.SelectRow(0);
    Settle();
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("notes of A"));
    // With no selection the pane is emptied.
    list.clearSelection();
    Settle();
    EXPECT_TRUE(notes.toPlainText().isEmpty());
}

} // namespace
} // namespace daybrook
