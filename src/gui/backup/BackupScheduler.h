// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbBackup.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QStatusBar;
class QTimer;

namespace daybrook {

// The daily copy of the database while Daybrook runs: looked for at once and then every hour,
// made when none was made today. A copy that cannot be made is told once in the status bar
// (and the Log) until one succeeds again; the program goes on either way.
class BackupScheduler : public QObject {
    Q_OBJECT

public:
    BackupScheduler(const std::string& databasePath, QStatusBar* statusBar,
                    QObject* parent = nullptr);

    static constexpr int kCheckIntervalMs = 60 * 60 * 1000;

    // A copy now for reason ("import", "sync", ...), reported like the daily one.
    void Backup(const std::string& reason);
    // The daily copy when it is due.
    void CheckDaily();

private:
    void Report(const BackupKeeper::Outcome& outcome);

    BackupKeeper m_keeper;
    QPointer<QStatusBar> m_statusBar;
    QTimer* m_timer;
};

} // namespace daybrook
