// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QObject>

namespace daybrook {

// Alt+Backspace undoes the last edit in every text field of the program, dialogs and desklet
// included, as it does in the text fields of other desktops (Qt's own key bindings take it for
// a Backspace). Installed on the application. Line edits and text edits undo themselves;
// editable combo boxes and spin boxes undo in the line edit inside them. Date and time fields
// rewrite their line edit on every key, which clears its undo: for them this keeps the value
// before the last key that changed it, and a second Alt+Backspace puts back what the first took.
class AltBackspaceUndo : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The field whose undo Alt+Backspace runs when object has the keys: an editable text field,
    // or the line edit inside an editable combo box or spin box; nullptr otherwise.
    static QObject* UndoTarget(QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace daybrook
