// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/todo/TodoDialog.h"

#include "gui/todo/LimitedTextEdit.h"
#include "platform/Text.h"
#include "todo/TodoListRules.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace daybrook {

// The three edits are children of the dialog; the notes edit enforces kNotesChars itself.
TodoDialog::TodoDialog(QWidget* parent)
    : QDialog(parent), m_description(new QLineEdit(this)), m_completion(new QComboBox(this)),
      m_notes(new LimitedTextEdit(kNotesChars, this))
{
    setWindowTitle(tr("Todo"));
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setMaxLength(kDescriptionChars);
    m_completion->setObjectName(QStringLiteral("completion"));
    // Editable with NoInsert: any text may be typed as the completion, but typing never adds it to
    // the drop-down.
    m_completion->setEditable(true);
    m_completion->setInsertPolicy(QComboBox::NoInsert);
    // The edits limit UTF-16 units; Item also passes the texts through Utf8Left with the same
    // limits.
    m_completion->lineEdit()->setMaxLength(kCompletionChars);
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setAccessibleName(tr("Notes"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* descriptionLabel = new QLabel(tr("Description:"), this);
    descriptionLabel->setBuddy(m_description);
    auto* completionLabel = new QLabel(tr("Completion:"), this);
    completionLabel->setBuddy(m_completion);

    auto* layout = new QGridLayout(this);
    layout->addWidget(descriptionLabel, 0, 0);
    layout->addWidget(m_description, 0, 1);
    layout->addWidget(completionLabel, 1, 0);
    layout->addWidget(m_completion, 1, 1, Qt::AlignLeft);
    layout->addWidget(m_notes, 2, 0, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 2);
    // Only the notes row grows when the dialog is resized.
    layout->setRowStretch(2, 1);
    m_completion->setMinimumContentsLength(kCompletionChars);
    resize(380, 250);

    // Filling from an empty item gives the drop-down its choices before any real item is set.
    SetItem(TodoItem{});
}

void TodoDialog::SetItem(const TodoItem& item)
{
    // The item is kept whole so Item returns its id and order unchanged.
    m_item = item;
    m_description->setText(QString::fromStdString(item.desc));
    int selected = 0;
    m_completion->clear();
    // CompletionChoices sets selected to the index in its returned list that the drop-down shows
    // first.
    for (const std::string& choice : CompletionChoices(item.completion, selected))
        m_completion->addItem(QString::fromStdString(choice));
    m_completion->setCurrentIndex(selected);
    m_notes->SetText(QString::fromStdString(item.notes));
    // Focus goes to the description after the fill, so typing starts there.
    m_description->setFocus();
}

TodoItem TodoDialog::Item() const
{
    TodoItem item = m_item;
    item.desc = Utf8Left(m_description->text().toStdString(), kDescriptionChars);
    item.completion = Utf8Left(m_completion->currentText().toStdString(), kCompletionChars);
    // Notes are not cut here: the edit already holds at most kNotesChars code points.
    item.notes = m_notes->toPlainText().toStdString();
    return item;
}

} // namespace daybrook
