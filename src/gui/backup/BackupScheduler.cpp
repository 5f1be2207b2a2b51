// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/backup/BackupScheduler.h"

#include <QStatusBar>
#include <QTimer>

namespace daybrook {

BackupScheduler::BackupScheduler(const std::string& databasePath, QStatusBar* statusBar,
                                 QObject* parent)
    : QObject(parent), m_keeper(databasePath), m_statusBar(statusBar), m_timer(new QTimer(this))
{
    // The timer is a child of this scheduler, so it is deleted with it. Each timeout runs
    // CheckDaily, and the first comes one interval (an hour) after construction.
    connect(m_timer, &QTimer::timeout, this, &BackupScheduler::CheckDaily);
    m_timer->start(kCheckIntervalMs);
}

void BackupScheduler::Backup(const std::string& reason)
{
    Report(m_keeper.Backup(reason));
}

void BackupScheduler::CheckDaily()
{
    Report(m_keeper.DailyIfDue());
}

void BackupScheduler::Report(const BackupKeeper::Outcome& outcome)
{
    // Outcomes the keeper leaves without tellUser are dropped silently. So is every outcome once
    // the status bar has been destroyed, because the QPointer then reads null.
    if (!outcome.tellUser || !m_statusBar)
        return;
    m_statusBar->showMessage(tr("No backup of the database could be made: %1")
                                 .arg(QString::fromStdString(outcome.result.error)));
}

} // namespace daybrook
