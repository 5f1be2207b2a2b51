#include "gui/todo/TodoFeature.h"

#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/TitledView.h"

namespace daybrook {

AppView* TodoFeature::CreateView(QWidget* parent)
{
    m_view = new TitledView(QStringLiteral("Todo"),
                            QStringLiteral("Your todo list in your own order."), parent);
    m_view->setObjectName(QStringLiteral("todoView"));
    return m_view;
}

std::vector<int> TodoFeature::Messages() const
{
    return {msg::kTodoChanged, msg::kTodoItemChanged};
}

void TodoFeature::OnMessage(int message, qintptr wParam, const QString&)
{
    PostAppMessage(m_view, message, wParam);
}

} // namespace daybrook
