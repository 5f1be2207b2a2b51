// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/backup/BackupFeature.h"

#include "db/Database.h"
#include "gui/backup/BackupScheduler.h"
#include "gui/backup/RestoreBackupDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/platform/Prompt.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

namespace daybrook {

BackupFeature::BackupFeature(AppContext& context) : m_context(context) {}

BackupFeature::~BackupFeature() = default;

void BackupFeature::Attach(FeatureHost& frame)
{
    m_frame = frame.Window();
    auto* window = qobject_cast<QMainWindow*>(m_frame);
    m_scheduler = std::make_unique<BackupScheduler>(m_context.database.Path(),
                                                    window ? window->statusBar() : nullptr);
}

void BackupFeature::Started()
{
    if (m_scheduler)
        m_scheduler->CheckDaily();
}

void BackupFeature::Detach()
{
    m_scheduler.reset();
    m_frame = nullptr;
}

void BackupFeature::CreateActions(QWidget& owner)
{
    QAction* restore = NamedAction(&owner, "restoreBackup", tr("Restore from &Backup..."),
                                   tr("Put a backup of the database in its place"));
    QObject::connect(restore, &QAction::triggered, &owner, [this] { OpenRestore(); });
    owner.addAction(restore);
}

void BackupFeature::OpenRestore()
{
    RestoreBackupDialog dialog(m_context, m_frame);
    m_context.services.prompter.RunDialog(dialog);
}

} // namespace daybrook
