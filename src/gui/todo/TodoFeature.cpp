#include "gui/todo/TodoFeature.h"

#include "base/CommandIds.h"
#include "gui/mainwindow/AppContext.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/ViewTodo.h"

namespace daybrook {

TodoFeature::TodoFeature(AppContext& context) : m_context(context) {}

AppView* TodoFeature::CreateView(QWidget* parent)
{
    m_view = new ViewTodo(m_context.todoModel, m_context.theme, parent);
    return m_view;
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
        m_view->List()->RunCommand(command);
}

} // namespace daybrook
