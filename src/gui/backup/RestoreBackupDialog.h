// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbBackup.h"

#include <QDialog>
#include <vector>

class QListWidget;
class QPushButton;

namespace daybrook {

struct AppContext;

// "Restore from Backup": the copies of the database, newest first, each with its date and what
// it holds (or "cannot be read"); "Restore" puts the chosen one in place after a confirmation,
// the current database saved as a copy first, and every view shows what was restored.
class RestoreBackupDialog : public QDialog {
    Q_OBJECT

public:
    explicit RestoreBackupDialog(AppContext& context, QWidget* parent = nullptr);

    // The line listed for copy.
    static QString CopyText(const BackupCopy& copy);

private:
    void Restore();
    void SelectionChanged();

    AppContext& m_context;
    std::vector<BackupCopy> m_copies;
    QListWidget* m_list;
    QPushButton* m_restore;
};

} // namespace daybrook
