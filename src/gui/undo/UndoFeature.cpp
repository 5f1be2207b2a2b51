// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/undo/UndoFeature.h"

#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/undo/UndoHistory.h"

#include <QAction>
#include <QUndoStack>
#include <QWidget>

namespace daybrook {

UndoFeature::UndoFeature(AppContext& context) : m_context(context) {}

void UndoFeature::CreateActions(QWidget& owner)
{
    UndoHistory& history = m_context.history;
    m_undo = NamedAction(&owner, "undo", tr("Undo"), tr("Undo the last change"),
                         {QKeySequence(QStringLiteral("Ctrl+Z"))});
    m_redo = NamedAction(
        &owner, "redo", tr("Redo"), tr("Make the change undone last again"),
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    // Both go through UndoHistory, which records pending changes as a step of their own before
    // moving in the stack.
    QObject::connect(m_undo, &QAction::triggered, &history, &UndoHistory::Undo);
    QObject::connect(m_redo, &QAction::triggered, &history, &UndoHistory::Redo);
    QUndoStack& stack = history.Stack();
    // With m_undo as the context, these connections end when the action is destroyed; any move in
    // the stack, or a change to its clean state, renews both actions' text and enabled state.
    QObject::connect(&stack, &QUndoStack::indexChanged, m_undo, [this] { UpdateActions(); });
    QObject::connect(&stack, &QUndoStack::cleanChanged, m_undo, [this] { UpdateActions(); });
    UpdateActions();
}

void UndoFeature::Attach(FeatureHost& frame)
{
    m_frame = &frame;
    // Failures reach the frame's status bar only while attached: Detach clears m_frame, and the
    // window is the connection's context.
    QObject::connect(&m_context.history, &UndoHistory::failed, frame.Window(),
                     [this](const QString& message) {
                         if (m_frame)
                             m_frame->SetStatusMessage(message);
                     });
}

void UndoFeature::Started()
{
    m_context.history.Start();
}

void UndoFeature::Detach()
{
    m_frame = nullptr;
}

void UndoFeature::UpdateActions()
{
    const QUndoStack& stack = m_context.history.Stack();
    m_undo->setEnabled(stack.canUndo());
    m_undo->setText(stack.canUndo() ? tr("Undo %1").arg(stack.undoText()) : tr("Undo"));
    m_redo->setEnabled(stack.canRedo());
    m_redo->setText(stack.canRedo() ? tr("Redo %1").arg(stack.redoText()) : tr("Redo"));
}

} // namespace daybrook
