// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/TodoItem.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace daybrook {

class LimitedTextEdit;

// The "Todo" dialog: one item's description, completion and notes. It checks nothing; an
// empty description is allowed.
class TodoDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDescriptionChars = 255;
    static constexpr int kCompletionChars = 15;
    static constexpr int kNotesChars = 2048;

    explicit TodoDialog(QWidget* parent = nullptr);

    // Fills the fields from item (an empty completion shows "0%"; one that is not in the
    // drop-down list comes first in it).
    void SetItem(const TodoItem& item);
    // item with the fields' values; its id and order stay.
    TodoItem Item() const;

private:
    QLineEdit* m_description;
    QComboBox* m_completion;
    LimitedTextEdit* m_notes;
    TodoItem m_item;
};

} // namespace daybrook
