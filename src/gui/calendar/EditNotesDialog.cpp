// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendar/EditNotesDialog.h"

#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"
#include "notes/NoteCache.h"
#include "platform/LocaleText.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

// Builds the stepping row, the long-date label, the note editor and OK/Cancel, then loads the
// given day's note. The picker's date is the only record of the shown day, and Day() reads it
// back.
EditNotesDialog::EditNotesDialog(NoteCache& notes, Prompter& prompter, const CalDate& day,
                                 QWidget* parent)
    : QDialog(parent), m_notes(notes), m_prompter(prompter)
{
    setWindowTitle(tr("Edit Notes"));
    setObjectName(QStringLiteral("editNotesDialog"));

    m_previous = new QPushButton(QStringLiteral("<"), this);
    m_previous->setObjectName(QStringLiteral("previousDay"));
    m_previous->setAccessibleName(tr("Previous day"));
    // With autoDefault off, Enter in the dialog goes to the button box's OK rather than to a
    // focused step button. The same applies to the other step button.
    m_previous->setAutoDefault(false);
    m_picker = new QDateEdit(QDate(day.Year(), day.Month(), day.Day()), this);
    m_picker->setObjectName(QStringLiteral("datePicker"));
    m_picker->setAccessibleName(tr("Date"));
    m_picker->setCalendarPopup(true);
    m_picker->setDisplayFormat(LocalDateFormat(QStringLiteral("M/d/yyyy")));
    m_next = new QPushButton(QStringLiteral(">"), this);
    m_next->setObjectName(QStringLiteral("nextDay"));
    m_next->setAccessibleName(tr("Next day"));
    m_next->setAutoDefault(false);
    // Both step buttons get the width of three "<" glyphs plus 12 px, so the picker, with stretch
    // 1, takes the rest of the row.
    for (QPushButton* step : {m_previous, m_next})
        step->setFixedWidth(step->fontMetrics().horizontalAdvance(QStringLiteral("<<<")) + 12);

    // The placeholder text is replaced by ShowDay at the end of the constructor, before the dialog
    // is shown.
    m_fullDate = new QLabel(tr("[Full Date]"), this);
    m_fullDate->setObjectName(QStringLiteral("fullDate"));
    m_fullDate->setAlignment(Qt::AlignCenter);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("noteText"));
    // Tab leaves the note for the buttons, as in every other field; a note needs no tab stops.
    m_text->setTabChangesFocus(true);
    m_text->setAccessibleName(tr("Note"));
    m_text->setTabChangesFocus(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(m_previous);
    stepRow->addWidget(m_picker, 1);
    stepRow->addWidget(m_next);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(stepRow);
    layout->addWidget(m_fullDate);
    layout->addWidget(m_text, 1);
    layout->addWidget(buttons);
    resize(380, 320);

    // Stepping only changes the picker. The picker's dateChanged then reloads the note, so
    // stepping and picking a date share one path, and both replace any unsaved text.
    connect(m_previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { Step(1); });
    connect(m_picker, &QDateEdit::dateChanged, this, [this] { ShowDay(); });
    // The picker got its date before the dateChanged connection existed, so the first day has to
    // be loaded by hand.
    ShowDay();
    m_text->setFocus();
}

CalDate EditNotesDialog::Day() const
{
    const QDate date = m_picker->date();
    return CalDate(date.year(), date.month(), date.day());
}

void EditNotesDialog::ShowDay()
{
    const CalDate day = Day();
    m_fullDate->setText(LocalLongDate(day.Year(), day.Month(), day.Day()));
    QString note = QString::fromStdString(m_notes.Note(day));
    // Stored notes may hold CRLF line ends; the editor is given bare line feeds only.
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(note);
    // The cursor is placed at the end so that typing adds to the existing note.
    m_text->moveCursor(QTextCursor::End);
}

void EditNotesDialog::Step(int days)
{
    CalDate day = Day();
    // Only the sign of days counts. Any negative value goes back one day, and zero or a positive
    // value goes forward one. For example, Step(-3) moves back a single day.
    if (days < 0)
        day.PrevDay();
    else
        day.NextDay();
    // The new date always differs from the old one by a day, so dateChanged fires and ShowDay
    // loads that day's note.
    m_picker->setDate(QDate(day.Year(), day.Month(), day.Day()));
}

void EditNotesDialog::accept()
{
    const CalDate day = Day();
    const std::string text = m_text->toPlainText().toStdString();
    // Only a result of exactly 1 counts as stored; any other value keeps the dialog open.
    if (m_notes.SetNote(day, text) != 1) {
        // The text stays in the dialog: the user can try again or copy it elsewhere.
        m_prompter.Ask(this, tr("The note could not be saved."), tr("Error"), Prompter::Buttons::Ok,
                       Prompter::Icon::Error);
        return;
    }
    QDialog::accept();
}

} // namespace daybrook
