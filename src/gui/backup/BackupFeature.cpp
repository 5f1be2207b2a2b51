// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/backup/BackupFeature.h"

#include "app/BackupRestore.h"
#include "db/Database.h"
#include "gui/backup/BackupScheduler.h"
#include "gui/backup/RestoreBackupDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/platform/Prompt.h"
#include "gui/undo/UndoHistory.h"
#include "platform/FileSystem.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

namespace daybrook {

BackupFeature::BackupFeature(AppContext& context) : m_context(context) {}

BackupFeature::~BackupFeature() = default;

void BackupFeature::Attach(FeatureHost& frame)
{
    // The status bar is reachable only when the host window is a QMainWindow; otherwise the
    // scheduler gets nullptr for it.
    m_frame = frame.Window();
    auto* window = qobject_cast<QMainWindow*>(m_frame);
    // The scheduler is bound to the database path as it stands at Attach.
    m_scheduler = std::make_unique<BackupScheduler>(m_context.database.Path(),
                                                    window ? window->statusBar() : nullptr);
}

void BackupFeature::Started()
{
    // Before Attach or after Detach there is no scheduler, so Started does nothing then.
    if (m_scheduler)
        m_scheduler->CheckDaily();
}

void BackupFeature::Detach()
{
    // After this, Scheduler() answers nullptr and a later OpenRestore would get no parent window.
    m_scheduler.reset();
    m_frame = nullptr;
}

void BackupFeature::CreateActions(QWidget& owner)
{
    QAction* restore = NamedAction(&owner, "restoreBackup", tr("Restore from &Backup..."),
                                   tr("Put a backup of the database in its place"));
    // The lambda captures this, so the action, owned by owner, must not fire after the feature is
    // gone.
    QObject::connect(restore, &QAction::triggered, &owner, [this] { OpenRestore(); });
    owner.addAction(restore);
}

void BackupFeature::OpenRestore()
{
    // Parented to the frame captured at Attach and run through the prompter.
    RestoreBackupDialog dialog(m_context, m_frame);
    m_context.services.prompter.RunDialog(dialog);
}

BackupResult BackupFeature::RestoreCopy(AppContext& context, const std::string& copy)
{
    BackupResult result;
    {
        // While this guard lives the history records nothing, so the restore's changes to the
        // stores never become undoable steps.
        const UndoHistory::Unrecorded notTheUsers(context.history);
        result = BackupRestore::Restore(copy, context.database, context.reminders, context.todo,
                                        context.notes);
    }
    // The steps recorded belong to the database that was replaced.
    if (result.Ok())
        context.history.Clear();
    return result;
}

bool BackupFeature::RestoreAsked(const QString& file, QString& message)
{
    // Texts for the terminal that asked, in the command line's own words.
    const std::string database = m_context.database.Path();
    // Example: "backup-3.db", absent from the present folder and holding no '/', is looked up as
    // DbBackup::FolderFor(database) + "backup-3.db"; a name with a '/' is only tried as given.
    std::string copy = file.toStdString();
    if (!FileExists(copy) && copy.find('/') == std::string::npos)
        copy = DbBackup::FolderFor(database) + copy;
    // When neither lookup finds a file the user is never asked.
    if (!FileExists(copy)) {
        message = QStringLiteral("There is no backup '%1'.").arg(file);
        return false;
    }
    // Any answer but Yes, closing the prompt included, counts as declined.
    if (m_context.services.prompter.Ask(
            m_frame,
            tr("Restore the backup %1, as asked on the command line? Everything "
               "changed since then is replaced; the database as it is now is kept "
               "among the backups.")
                .arg(QString::fromStdString(copy)),
            tr("Restore from Backup"), Prompter::Buttons::YesNo,
            Prompter::Icon::Question) != Prompter::Answer::Yes) {
        message = QStringLiteral("The running Daybrook did not restore the backup: its user "
                                 "declined.");
        return false;
    }
    // RestoreCopy clears the undo history only when the restore succeeded.
    const BackupResult result = RestoreCopy(m_context, copy);
    if (!result.Ok()) {
        message = QStringLiteral("The running Daybrook could not restore the backup: %1")
                      .arg(QString::fromStdString(result.error));
        return false;
    }
    // Plain untranslated text, as it goes back to the terminal that asked.
    message = QStringLiteral("The running Daybrook restored the database %1 from %2.")
                  .arg(QString::fromStdString(database), QString::fromStdString(copy));
    // With an empty result path the line about the kept earlier database is left out.
    if (!result.path.empty())
        message += QStringLiteral("\nThe database as it was before is kept in %1.")
                       .arg(QString::fromStdString(result.path));
    return true;
}

} // namespace daybrook
