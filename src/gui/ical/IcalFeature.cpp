// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/ical/IcalFeature.h"

#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/ical/IcalReportDialog.h"
#include "gui/ical/IcalReportText.h"
#include "gui/platform/Prompt.h"
#include "gui/undo/UndoHistory.h"
#include "ical/IcalExport.h"
#include "ical/IcalImport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace daybrook {

namespace {

// Asked when the dialog opens: the translations are installed after static objects are made.
QString FileFilter()
{
    // The context "IcalFeature" is the one Q_DECLARE_TR_FUNCTIONS gives the class, so these
    // strings and the class's tr() strings share one translation context.
    return QCoreApplication::translate("IcalFeature", "iCalendar files (*.ics *.ical *.ifb)");
}

void ShowReport(Prompter& prompter, QWidget* parent, const QString& title, const IcalReport& report,
                bool import)
{
    // The whole text is built before the dialog is made; the dialog only shows it.
    IcalReportDialog dialog(title, IcalReportText::Text(report, import), parent);
    prompter.RunDialog(dialog);
}

} // namespace

IcalFeature::IcalFeature(AppContext& context) : m_context(context) {}

void IcalFeature::CreateActions(QWidget& owner)
{
    QAction* import = NamedAction(&owner, "importIcs", tr("&Import iCalendar..."),
                                  tr("Bring in events, journals and todos from an iCalendar file"));
    // owner is the context object, so each connection ends when owner is destroyed.
    QObject::connect(import, &QAction::triggered, &owner, [this] { Import(); });
    QAction* exportIcs =
        NamedAction(&owner, "exportIcs", tr("&Export iCalendar..."),
                    tr("Save reminders, notes, todo items and events as an iCalendar file"));
    QObject::connect(exportIcs, &QAction::triggered, &owner, [this] { Export(); });
}

void IcalFeature::Import()
{
    // filter is passed by reference; index 0 is the iCalendar filter, the first one in the list
    // given below.
    int filter = 0;
    // m_frame is dereferenced without a check, so Import and Export expect Attach to have run and
    // Detach not yet.
    const QString path = m_context.services.prompter.OpenFile(
        m_frame->Window(), QStringLiteral("Import iCalendar"), QDir::homePath(),
        {FileFilter(), QCoreApplication::translate("IcalFeature", "All files (*)")}, filter);
    // An empty path means the dialog was cancelled: nothing is imported and no report is shown.
    if (path.isEmpty())
        return;
    ItemStores stores{m_context.database, m_context.reminders, m_context.todo, m_context.notes,
                      m_context.specialEvents};
    IcalReport report;
    {
        // The stores announce what the import adds; the history does not take it for an edit.
        const UndoHistory::Unrecorded notTheUsers(m_context.history);
        // The guard's scope ends before the report is shown, so edits made after the import are
        // recorded again.
        report = IcalImport::ImportFile(stores, m_context.settings, path.toStdString());
    }
    ShowReport(m_context.services.prompter, m_frame->Window(),
               QCoreApplication::translate("IcalFeature", "Import iCalendar"), report, true);
}

void IcalFeature::Export()
{
    // Save mode, a default suffix and a proposed name need a QFileDialog of its own; the prompter
    // only runs it.
    QFileDialog dialog(m_frame->Window(), QStringLiteral("Export iCalendar"), QDir::homePath(),
                       FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets one: "mine" is saved as "mine.ics".
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    dialog.selectFile(QStringLiteral("daybrook.ics"));
    // Cancelling, or accepting with no file selected, ends without an export and without a report.
    if (m_context.services.prompter.RunDialog(dialog) != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty())
        return;
    // The export only reads the database; unlike the import, it goes through no store, so no store
    // announces anything.
    const IcalReport report =
        IcalExport::ExportFile(m_context.database, dialog.selectedFiles().first().toStdString());
    ShowReport(m_context.services.prompter, m_frame->Window(),
               QCoreApplication::translate("IcalFeature", "Export iCalendar"), report, false);
}

} // namespace daybrook
