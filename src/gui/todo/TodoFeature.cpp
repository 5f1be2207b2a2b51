#include "gui/todo/TodoFeature.h"

#include "base/CommandIds.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/todo/TodoListCtrl.h"
#include "gui/todo/ViewTodo.h"

namespace daybrook {

AppView* TodoFeature::CreateView(QWidget* parent)
{
    m_view = new ViewTodo(parent);
    return m_view;
}

void TodoFeature::Attach(MainWindow& frame)
{
    m_view->List()->SetChangeTarget(&frame);
}

void TodoFeature::Detach()
{
    if (m_view)
        m_view->KeepNotes();
    m_view = nullptr;
}

std::vector<int> TodoFeature::Commands() const
{
    return {cmd::kAddTodo, cmd::kEditTodo, cmd::kDeleteTodo, cmd::kDeleteCompletedTodos,
            cmd::kMoveCompletedTodos};
}

void TodoFeature::RunCommand(int command)
{
    // The list does the work, as for its buttons.
    if (m_view)
        PostCommand(m_view->List(), command);
}

std::vector<int> TodoFeature::Messages() const
{
    return {msg::kTodoChanged, msg::kTodoItemChanged};
}

void TodoFeature::OnMessage(int message, qintptr wParam, const QString&)
{
    if (m_view)
        PostAppMessage(m_view, message, wParam);
}

} // namespace daybrook
