// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/notes/NotesFeature.h"

#include "calendar/CalDate.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"
#include "notes/NoteCache.h"

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QWidget>

namespace daybrook {

// Each action's lambda captures its own copy of all, so the two entries call DeleteNotes with
// opposite flags from the one loop.
NotesFeature::NotesFeature(AppContext& context) : m_context(context) {}

void NotesFeature::CreateActions(QWidget& owner)
{
    for (const bool all : {false, true}) {
        QAction* action = all ? NamedAction(&owner, "deleteAllNotes", tr("Delete &All Notes..."),
                                            tr("Delete all notes"))
                              : NamedAction(&owner, "deleteOldNotes", tr("Delete &Old Notes..."),
                                            tr("Delete all notes older than today"));
        // The connection is tied to owner, so the handler stops firing once owner is destroyed.
        QObject::connect(action, &QAction::triggered, &owner, [this, all] { DeleteNotes(all); });
        owner.addAction(action);
    }
}

void NotesFeature::DeleteNotes(bool allNotes)
{
    // With no frame attached, whether before Attach or after Detach, there is no window to ask in,
    // so the command does nothing.
    if (!m_frame)
        return;
    QWidget* window = m_frame->Window();
    Prompter& prompter = m_context.services.prompter;
    const CalDate today = CalDate::Today();
    // The date in the question is written by LongDateText when LocaleKeepsEnglish holds, otherwise
    // in the system locale's long format.
    const QString question =
        allNotes
            ? tr("Are you sure you want to delete ALL notes?")
            : tr("Are you sure you want to delete all notes older than "
                 "today?\n\nToday is: %1")
                  .arg(LocaleKeepsEnglish()
                           ? QString::fromStdString(today.LongDateText())
                           : QLocale().toString(QDate(today.Year(), today.Month(), today.Day()),
                                                QLocale::LongFormat));
    // Any answer other than Ok, including closing the prompt, leaves every note untouched.
    if (prompter.Ask(window, question, tr("Confirm"), Prompter::Buttons::OkCancel,
                     Prompter::Icon::Question) != Prompter::Answer::Ok)
        return;
    // The cache announces the deletion: the calendar and the desklet show it from there.
    const int deleted = m_context.notes.DeleteRange(CalDate(), allNotes ? CalDate() : today);
    // Only a count of zero brings up the error message; any positive count ends silently, and the
    // cache tells the other views.
    if (deleted == 0) {
        prompter.Ask(window, tr("The notes could not be deleted.\n\nThe Log (Ctrl+F11) tells why."),
                     tr("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
    }
}

} // namespace daybrook
