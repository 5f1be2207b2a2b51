// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/todo/TodoFeature.h"

#include "gui/frame/AppContext.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/ViewTodo.h"

namespace daybrook {

TodoFeature::TodoFeature(AppContext& context) : m_context(context) {}

AppView* TodoFeature::CreateView(QWidget* parent)
{
    // The view is remembered for Detach and created with parent as its parent.
    m_view =
        new ViewTodo(m_context.todoModel, m_context.theme, m_context.services.prompter, parent);
    return m_view;
}

void TodoFeature::Detach()
{
    // Notes are kept before the pointer is dropped; a second Detach then does nothing.
    if (m_view)
        m_view->KeepNotes();
    m_view = nullptr;
}

} // namespace daybrook
