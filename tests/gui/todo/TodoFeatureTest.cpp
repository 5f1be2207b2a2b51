// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/Database.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/todo/LimitedTextEdit.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/TodoModel.h"
#include "gui/todo/ViewTodo.h"
#include "todo/TodoStore.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Each test starts the whole program through StartFrame and drives it by its actions, checking
// both the main window's list and the desklet's list.
class TodoFeatureTest : public test::GuiTest {
protected:
    // m_clock is built with a fixed moment and lives as long as the fixture.
    TodoFeatureTest() : m_clock(2025, 3, 15, 10, 0) {}

    MainWindow& StartFrame()
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        // EXPECT rather than ASSERT, because a function that returns a reference cannot end the
        // test on failure.
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        return *m_app->Frame();
    }

    static void Settle()
    {
        // Four passes let the messages that handlers post run, and then the messages those post in
        // turn.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    // The rows' descriptions as the list shows them.
    static QStringList Descriptions(const TodoListView& list)
    {
        QStringList texts;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            texts << list.model()->index(row, TodoModel::kDescriptionColumn).data().toString();
        return texts;
    }

    // The desklet's list: the other list over the shared model.
    static TodoListView* DeskletList(const TodoListView& besides)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (auto* list : window->findChildren<TodoListView*>(QStringLiteral("todoList"))) {
                if (list != &besides)
                    return list;
            }
        }
        return nullptr;
    }

    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(TodoFeatureTest, TheMainWindowRunsTheListsCommandsAndTheDeskletShowsEveryChange)
{
    MainWindow& frame = StartFrame();
    auto* view = dynamic_cast<ViewTodo*>(frame.View(ViewId::Todo));
    ASSERT_NE(view, nullptr);
    frame.ShowView(ViewId::Todo);
    TodoListView& list = *view->List();
    AppContext& context = frame.Context();
    TodoListView* desklet = DeskletList(list);
    ASSERT_NE(desklet, nullptr);

    QStringList added = {"Water the plants", "Book the dentist"};
    m_prompter.dialogScript = [&](QDialog& dialog) {
        // The first start also asks for a weather location; only the Todo dialog is answered.
        if (added.isEmpty() || dialog.windowTitle() != QStringLiteral("Todo"))
            return static_cast<int>(QDialog::Rejected);
        dialog.findChild<QLineEdit*>(QStringLiteral("description"))->setText(added.takeFirst());
        return static_cast<int>(QDialog::Accepted);
    };
    test::Trigger(frame, "addTodo");
    Settle();
    test::Trigger(frame, "addTodo");
    Settle();
    EXPECT_EQ(Descriptions(list), (QStringList{"Water the plants", "Book the dentist"}));
    EXPECT_EQ(list.SelectedRow(), 1); // the new item is selected, in the desklet too
    EXPECT_EQ(Descriptions(*desklet), Descriptions(list));
    EXPECT_EQ(desklet->SelectedRow(), 1);

    // Checking stores the item and comes back as the row's new completion.
    ASSERT_TRUE(list.model()->setData(list.model()->index(0, TodoModel::kCompletionColumn),
                                      Qt::Checked, Qt::CheckStateRole));
    Settle();
    EXPECT_EQ(list.model()->index(0, TodoModel::kCompletionColumn).data().toString(),
              QStringLiteral("100%"));
    EXPECT_EQ(desklet->model()->index(0, TodoModel::kCompletionColumn).data(Qt::CheckStateRole),
              Qt::Checked);
    // Move Completed is enabled once a completed item exists.
    EXPECT_TRUE(frame.findChild<QWidget*>(QStringLiteral("moveCompleted"))->isEnabled());

    test::Trigger(frame, "moveCompletedTodos");
    Settle();
    EXPECT_EQ(Descriptions(list), (QStringList{"Book the dentist", "Water the plants"}));
    // The store's own order changed too, not only the rows shown.
    EXPECT_EQ(context.todo.Items().front().desc, "Book the dentist");
    EXPECT_EQ(Descriptions(*desklet), Descriptions(list));
}

TEST_F(TodoFeatureTest, NotesStillBeingTypedAreKeptWhenTheWindowCloses)
{
    MainWindow& frame = StartFrame();
    auto* view = dynamic_cast<ViewTodo*>(frame.View(ViewId::Todo));
    ASSERT_NE(view, nullptr);
    // The path is read while the context still exists, since it is destroyed with the app.
    const std::string path = frame.Context().database.Path();
    TodoItem item;
    item.desc = "Pack for the trip";
    ASSERT_EQ(frame.Context().todo.Add(item), 1);
    Settle();
    // The new item is selected, so the notes typed next belong to it.
    ASSERT_EQ(view->List()->SelectedId(), item.id); // a new item is selected
    view->Notes()->insertPlainText(QStringLiteral("passport, charger"));
    // The app is destroyed while the notes are still in the pane; closing must write them.
    m_app.reset();

    // A separate connection reads the file after the app is gone, so the check is on what reached
    // the database.
    Database database;
    ASSERT_TRUE(database.Open(path));
    TodoStore stored(database);
    ASSERT_TRUE(stored.Reload());
    ASSERT_EQ(stored.Count(), 1);
    EXPECT_EQ(stored.Items().front().notes, "passport, charger");
}

} // namespace
} // namespace daybrook
