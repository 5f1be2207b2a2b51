#include "gui/ical/IcalFeature.h"

#include "base/CommandIds.h"
#include "calendar/SpecialEventList.h"
#include "gui/ical/IcalReportDialog.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/AppMessages.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/Prompt.h"
#include "ical/IcalExport.h"
#include "ical/IcalImport.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QDir>
#include <QFileDialog>

namespace daybrook {

namespace {

const QString kFilter = QStringLiteral("iCalendar files (*.ics *.ical *.ifb)");

void ShowReport(QWidget* parent, const QString& title, const IcalReport& report, bool import)
{
    IcalReportDialog dialog(title, QString::fromStdString(report.Text(import)), parent);
    Prompts().RunDialog(dialog);
}

} // namespace

std::vector<int> IcalFeature::Commands() const
{
    return {cmd::kImportIcs, cmd::kExportIcs};
}

void IcalFeature::RunCommand(int command)
{
    if (command == cmd::kImportIcs)
        Import();
    else if (command == cmd::kExportIcs)
        Export();
}

void IcalFeature::Import()
{
    int filter = 0;
    const QString path =
        Prompts().OpenFile(m_frame, QStringLiteral("Import iCalendar"), QDir::homePath(),
                           {kFilter, QStringLiteral("All files (*)")}, filter);
    if (path.isEmpty())
        return;
    const IcalReport report = IcalImport::ImportFile(path.toStdString());
    if (report.ok)
        ReloadStores();
    ShowReport(m_frame, QStringLiteral("Import iCalendar"), report, true);
}

void IcalFeature::Export()
{
    QFileDialog dialog(m_frame, QStringLiteral("Export iCalendar"), QDir::homePath(), kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    dialog.selectFile(QStringLiteral("daybrook.ics"));
    if (Prompts().RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const IcalReport report = IcalExport::ExportFile(dialog.selectedFiles().first().toStdString());
    ShowReport(m_frame, QStringLiteral("Export iCalendar"), report, false);
}

void IcalFeature::ReloadStores()
{
    if (ReminderStore::Exists())
        ReminderStore::Instance().Load();
    TodoStore::Instance().Reload();
    NoteCache::Instance().Reload();
    if (SpecialEventList::Exists())
        SpecialEventList::Instance().Reload();
    if (m_frame) {
        PostAppMessage(m_frame, msg::kDataChanged);
        PostAppMessage(m_frame, msg::kTodoChanged);
    }
}

} // namespace daybrook
