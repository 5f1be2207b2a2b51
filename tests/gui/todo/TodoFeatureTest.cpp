#include "base/CommandIds.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/todo/LimitedTextEdit.h"
#include "gui/todo/TodoListCtrl.h"
#include "gui/todo/ViewTodo.h"
#include "todo/TodoStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class TodoFeatureTest : public test::GuiTest {
protected:
    TodoFeatureTest() : m_clock(2025, 3, 15, 10, 0) {}

    MainWindow& StartFrame()
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        return *m_app->Frame();
    }

    static void Settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    // Records the todo messages the main window receives.
    class MessageSpy : public QObject {
    public:
        std::vector<std::pair<int, qintptr>> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == AppMessage::EventType()) {
                const auto* message = static_cast<AppMessage*>(event);
                if (message->Message() == msg::kTodoChanged ||
                    message->Message() == msg::kTodoItemChanged)
                    seen.emplace_back(message->Message(), message->WParam());
            }
            return false;
        }
    };

    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(TodoFeatureTest, TheMainWindowRunsTheListsCommandsAndPassesItsChangesOn)
{
    MainWindow& frame = StartFrame();
    auto* view = dynamic_cast<ViewTodo*>(frame.View(ViewId::Todo));
    ASSERT_NE(view, nullptr);
    frame.ShowView(ViewId::Todo);
    TodoListCtrl& list = *view->List();
    MessageSpy spy;
    frame.installEventFilter(&spy);

    QStringList added = {"Water the plants", "Book the dentist"};
    m_prompter.dialogScript = [&](QDialog& dialog) {
        // The first start also asks for a weather location; only the Todo dialog is answered.
        if (added.isEmpty() || dialog.windowTitle() != QStringLiteral("Todo"))
            return static_cast<int>(QDialog::Rejected);
        dialog.findChild<QLineEdit*>(QStringLiteral("description"))->setText(added.takeFirst());
        return static_cast<int>(QDialog::Accepted);
    };
    frame.RunCommand(cmd::kAddTodo);
    Settle();
    frame.RunCommand(cmd::kAddTodo);
    Settle();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(1)->text(1), QStringLiteral("Book the dentist"));
    EXPECT_EQ(list.RowOf(list.SelectedId()), 1); // the new item is selected

    // Checking goes through the main window and comes back as the row's new completion.
    list.topLevelItem(0)->setCheckState(0, Qt::Checked);
    Settle();
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("100%"));
    EXPECT_TRUE(frame.findChild<QWidget*>(QStringLiteral("moveCompleted"))->isEnabled());

    frame.RunCommand(cmd::kMoveCompletedTodos);
    Settle();
    EXPECT_EQ(list.topLevelItem(1)->text(1), QStringLiteral("Water the plants"));
    EXPECT_EQ(TodoStore::Instance().Items().front().desc, "Book the dentist");

    // Every change reached the main window, which passes it on to the desklet too.
    const int first = TodoStore::Instance().Items().back().id;
    const int second = TodoStore::Instance().Items().front().id;
    EXPECT_EQ(spy.seen, (std::vector<std::pair<int, qintptr>>{{msg::kTodoChanged, first},
                                                              {msg::kTodoChanged, second},
                                                              {msg::kTodoItemChanged, first},
                                                              {msg::kTodoChanged, -1}}));
}

TEST_F(TodoFeatureTest, NotesStillBeingTypedAreKeptWhenTheWindowCloses)
{
    MainWindow& frame = StartFrame();
    auto* view = dynamic_cast<ViewTodo*>(frame.View(ViewId::Todo));
    ASSERT_NE(view, nullptr);
    TodoItem item;
    item.desc = "Pack for the trip";
    ASSERT_EQ(TodoStore::Instance().Add(item), 1);
    PostAppMessage(&frame, msg::kTodoChanged, item.id);
    Settle();
    ASSERT_EQ(view->List()->SelectedId(), item.id);
    view->Notes()->insertPlainText(QStringLiteral("passport, charger"));
    m_app.reset();

    TodoStore::Destroy();
    ASSERT_EQ(TodoStore::Instance().Count(), 1);
    EXPECT_EQ(TodoStore::Instance().Items().front().notes, "passport, charger");
}

} // namespace
} // namespace daybrook
