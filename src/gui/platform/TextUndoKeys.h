// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QObject>

namespace daybrook {

// The undo keys of the text fields of the program, dialogs and desklet included; installed on
// the application. A field keeps its own undo and redo keys (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) from
// the Edit menu's, which undo changes of the stored items; it knows Ctrl+Z and Ctrl+Shift+Z
// itself, but not Ctrl+Y. Alt+Backspace undoes the last edit, as it does in the text fields of
// other desktops (Qt's own key bindings take it for a Backspace). Line edits and text edits undo
// themselves; editable combo boxes and spin boxes undo in the line edit inside them. Date and time
// fields rewrite their line edit on every key, which clears its undo: for them this keeps the value
// before the last key that changed it, and a second Alt+Backspace puts back what the first took.
class TextUndoKeys : public QObject {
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
