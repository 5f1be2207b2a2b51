// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/undo/StoreChange.h"

#include <QUndoCommand>

namespace daybrook {

class UndoHistory;

// One user action in the undo history. It is recorded after the action was carried out, so
// the first redo, which QUndoStack::push calls, does nothing; later ones put the "after" state
// back through the stores, and undo the "before" state.
class StoreChangeCommand : public QUndoCommand {
public:
    StoreChangeCommand(UndoHistory& history, StoreChange change, const QString& text);

    void undo() override;
    void redo() override;

    const StoreChange& Change() const { return m_change; }

private:
    UndoHistory& m_history;
    StoreChange m_change;
    bool m_done = true;
};

} // namespace daybrook
