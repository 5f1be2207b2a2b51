// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/DbBackup.h"
#include "gui/frame/Feature.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

namespace daybrook {

struct AppContext;
class BackupScheduler;
class FeatureHost;

// The database's backups while Daybrook runs: the daily copy (its failure told in the status
// bar) and "Restore from Backup..." of the File menu.
class BackupFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(BackupFeature)

public:
    explicit BackupFeature(AppContext& context);
    ~BackupFeature() override;

    void Attach(FeatureHost& frame) override;
    void Started() override;
    void Detach() override;
    void CreateActions(QWidget& owner) override;

    // Made at Attach; nullptr before and after Detach.
    BackupScheduler* Scheduler() const { return m_scheduler.get(); }

    // Puts the backup copy in place of the database, the current one kept among the backups
    // first, and reads every store again; the undo history starts anew.
    static BackupResult RestoreCopy(AppContext& context, const std::string& copy);
    // A restore asked from the command line while Daybrook runs: the user confirms it in the
    // window first. True when restored; message says what happened, for the command line.
    bool RestoreAsked(const QString& file, QString& message);

private:
    void OpenRestore();

    AppContext& m_context;
    QWidget* m_frame = nullptr;
    std::unique_ptr<BackupScheduler> m_scheduler;
};

} // namespace daybrook
