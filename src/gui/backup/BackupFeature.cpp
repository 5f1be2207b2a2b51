#include "gui/backup/BackupFeature.h"

#include "db/Database.h"
#include "gui/backup/BackupScheduler.h"
#include "gui/backup/RestoreBackupDialog.h"
#include "gui/frame/NamedAction.h"
#include "gui/mainwindow/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/Prompt.h"

#include <QAction>
#include <QStatusBar>

namespace daybrook {

BackupFeature::BackupFeature(AppContext& context) : m_context(context) {}

BackupFeature::~BackupFeature() = default;

void BackupFeature::Attach(MainWindow& frame)
{
    m_frame = &frame;
    m_scheduler = std::make_unique<BackupScheduler>(m_context.database.Path(), frame.statusBar());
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
    Prompts().RunDialog(dialog);
}

} // namespace daybrook
