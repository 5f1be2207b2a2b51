// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace daybrook {

class NoteCache;
class Prompter;

// "Edit Notes": one day's note, with "<" and ">" and a date picker to step between days. Text
// typed for a day and not stored with OK is dropped when another day is shown. OK stores the
// note through the cache, which announces the day to every view that shows it.
class EditNotesDialog : public QDialog {
    Q_OBJECT

public:
    EditNotesDialog(NoteCache& notes, Prompter& prompter, const CalDate& day,
                    QWidget* parent = nullptr);

    // The day shown in the dialog.
    CalDate Day() const;

    void accept() override;

private:
    void ShowDay();
    void Step(int days);

    NoteCache& m_notes;
    Prompter& m_prompter;
    QPushButton* m_previous;
    QDateEdit* m_picker;
    QPushButton* m_next;
    QLabel* m_fullDate;
    QPlainTextEdit* m_text;
};

} // namespace daybrook
