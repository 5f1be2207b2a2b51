// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/undo/StoreChangeCommand.h"

#include "gui/undo/UndoHistory.h"

namespace daybrook {

StoreChangeCommand::StoreChangeCommand(UndoHistory& history, StoreChange change,
                                       const QString& text)
    : QUndoCommand(text), m_history(history), m_change(std::move(change))
{
}

void StoreChangeCommand::undo()
{
    // Undo puts the "before" state back through UndoHistory::Apply.
    m_history.Apply(m_change, false, text());
}

void StoreChangeCommand::redo()
{
    // The push's own redo only clears the flag; the stores already hold the "after" state.
    if (m_done) {
        m_done = false;
        return;
    }
    m_history.Apply(m_change, true, text());
}

} // namespace daybrook
