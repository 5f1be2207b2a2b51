// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/ical/IcalFeature.h"

#include "calendar/SpecialEventList.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/ical/IcalReportDialog.h"
#include "gui/platform/Prompt.h"
#include "gui/undo/UndoHistory.h"
#include "ical/IcalExport.h"
#include "ical/IcalImport.h"
#include "notes/NoteCache.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace daybrook {

namespace {

const QString kFilter =
    QCoreApplication::translate("IcalFeature", "iCalendar files (*.ics *.ical *.ifb)");

void ShowReport(Prompter& prompter, QWidget* parent, const QString& title, const IcalReport& report,
                bool import)
{
    IcalReportDialog dialog(title, QString::fromStdString(report.Text(import)), parent);
    prompter.RunDialog(dialog);
}

} // namespace

IcalFeature::IcalFeature(AppContext& context) : m_context(context) {}

void IcalFeature::CreateActions(QWidget& owner)
{
    QAction* import = NamedAction(&owner, "importIcs", tr("&Import iCalendar..."),
                                  tr("Bring in events, journals and todos from an iCalendar file"));
    QObject::connect(import, &QAction::triggered, &owner, [this] { Import(); });
    QAction* exportIcs =
        NamedAction(&owner, "exportIcs", tr("&Export iCalendar..."),
                    tr("Save reminders, notes, todo items and events as an iCalendar file"));
    QObject::connect(exportIcs, &QAction::triggered, &owner, [this] { Export(); });
}

void IcalFeature::Import()
{
    int filter = 0;
    const QString path = m_context.services.prompter.OpenFile(
        m_frame->Window(), QStringLiteral("Import iCalendar"), QDir::homePath(),
        {kFilter, QCoreApplication::translate("IcalFeature", "All files (*)")}, filter);
    if (path.isEmpty())
        return;
    const IcalReport report =
        IcalImport::ImportFile(m_context.database, m_context.settings, path.toStdString());
    const QStringList failures = report.ok ? ReloadStores() : QStringList();
    ShowReport(m_context.services.prompter, m_frame->Window(),
               QCoreApplication::translate("IcalFeature", "Import iCalendar"), report, true);
    for (const QString& failure : failures) {
        m_context.services.prompter.Ask(m_frame->Window(), failure,
                                        QCoreApplication::translate("IcalFeature", "Error"),
                                        Prompter::Buttons::Ok, Prompter::Icon::Error);
    }
}

void IcalFeature::Export()
{
    QFileDialog dialog(m_frame->Window(), QStringLiteral("Export iCalendar"), QDir::homePath(),
                       kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    dialog.selectFile(QStringLiteral("daybrook.ics"));
    if (m_context.services.prompter.RunDialog(dialog) != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty())
        return;
    const IcalReport report =
        IcalExport::ExportFile(m_context.database, dialog.selectedFiles().first().toStdString());
    ShowReport(m_context.services.prompter, m_frame->Window(),
               QCoreApplication::translate("IcalFeature", "Export iCalendar"), report, false);
}

QStringList IcalFeature::ReloadStores()
{
    // The import wrote behind the stores. Each reads its data again and announces it, and the
    // views repaint from those announcements; the notes go first, as the cells that show a
    // reminder or an event show the day's note too.
    QStringList failures;
    const UndoHistory::Unrecorded notTheUsers(m_context.history);
    m_context.notes.Reload();
    if (!m_context.reminders.Load()) {
        failures << QCoreApplication::translate(
            "IcalFeature", "The reminders could not be read again after the import: "
                           "until Daybrook is restarted none is shown or goes off.\n\n"
                           "The Log (Ctrl+F11) tells why.");
    }
    if (!m_context.todo.Reload()) {
        failures << QCoreApplication::translate(
            "IcalFeature", "The todo list could not be read again after the import: "
                           "until Daybrook is restarted it shows no items.\n\n"
                           "The Log (Ctrl+F11) tells why.");
    }
    m_context.specialEvents.Reload();
    return failures;
}

} // namespace daybrook
