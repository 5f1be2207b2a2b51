// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/backup/RestoreBackupDialog.h"

#include "app/BackupRestore.h"
#include "db/Database.h"
#include "gui/backup/BackupFeature.h"
#include "gui/frame/AppContext.h"
#include "gui/platform/Prompt.h"
#include "platform/LocaleText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

namespace {

// Joins the copy's long date form and its hour and minute with one space. The same text serves
// both the list line and the confirmation question.
QString MadeText(const BackupCopy& copy)
{
    return QString::fromStdString(LongDateFormText(copy.made.year, copy.made.month, copy.made.day) +
                                  " " + TimeText(copy.made.hour, copy.made.minute));
}

} // namespace

RestoreBackupDialog::RestoreBackupDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_list(new QListWidget),
      m_restore(new QPushButton(tr("Restore")))
{
    setWindowTitle(tr("Restore from Backup"));
    setObjectName(QStringLiteral("restoreBackup"));
    m_list->setObjectName(QStringLiteral("backups"));
    m_list->setAccessibleName(tr("Backups"));
    m_restore->setObjectName(QStringLiteral("restore"));
    // The copies are read once, here. The list rows are added in the order of m_copies, so Restore
    // can use a row number directly as an index into m_copies.
    m_copies = DbBackup::List(DbBackup::FolderFor(m_context.database.Path()));
    for (const BackupCopy& copy : m_copies) {
        auto* item = new QListWidgetItem(CopyText(copy), m_list);
        // An unreadable copy stays in the list so the user sees it, but it can be neither selected
        // nor enabled. Restore still checks readable before using a row.
        if (!copy.readable)
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    buttons->addButton(m_restore, QDialogButtonBox::AcceptRole);
    auto* explanation = new QLabel(
        tr("The database as it is now is kept among the backups before one is restored."));
    explanation->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(explanation);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_restore, &QPushButton::clicked, this, &RestoreBackupDialog::Restore);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &RestoreBackupDialog::SelectionChanged);
    // Called once by hand so that the Restore button starts disabled while nothing is selected.
    SelectionChanged();
    resize(560, 360);
}

QString RestoreBackupDialog::CopyText(const BackupCopy& copy)
{
    if (!copy.readable)
        return tr("%1 — cannot be read").arg(MadeText(copy));
    return tr("%1 — %2 notes, %3 reminders, %4 todo items")
        .arg(MadeText(copy))
        .arg(copy.notes)
        .arg(copy.reminders)
        .arg(copy.todoItems);
}

void RestoreBackupDialog::SelectionChanged()
{
    // Both tests are needed. currentRow can stay on a row after its selection is cleared, and
    // Restore reads currentRow, not the selection.
    m_restore->setEnabled(m_list->currentRow() >= 0 && !m_list->selectedItems().isEmpty());
}

void RestoreBackupDialog::Restore()
{
    const int row = m_list->currentRow();
    // A stale or out-of-range row, or an unreadable copy, ends the click without any message.
    if (row < 0 || row >= static_cast<int>(m_copies.size()) || !m_copies[row].readable)
        return;
    const BackupCopy& copy = m_copies[static_cast<std::size_t>(row)];
    // Any answer other than Yes cancels, and the database is left untouched.
    if (m_context.services.prompter.Ask(
            this,
            tr("Restore the backup of %1? Everything changed since then is replaced; "
               "the database as it is now is kept among the backups.")
                .arg(MadeText(copy)),
            tr("Confirm"), Prompter::Buttons::YesNo,
            Prompter::Icon::Question) != Prompter::Answer::Yes)
        return;
    // The restore itself is done by BackupFeature::RestoreCopy with the shared context; only its
    // result is handled here.
    const BackupResult result = BackupFeature::RestoreCopy(m_context, copy.path);
    // On failure the error text is shown and the dialog stays open, so the user can pick another
    // copy.
    if (!result.Ok()) {
        m_context.services.prompter.Ask(
            this,
            tr("The backup could not be restored: %1").arg(QString::fromStdString(result.error)),
            tr("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
        return;
    }
    // Only a successful restore closes the dialog as accepted; Cancel closes it as rejected.
    accept();
}

} // namespace daybrook
