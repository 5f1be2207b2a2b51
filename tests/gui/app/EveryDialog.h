// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "db/ReminderRecord.h"
#include "gui/calendar/EditNotesDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/ical/IcalReportDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/Prompt.h"
#include "gui/reminders/MissedRemindersWindow.h"
#include "gui/reminders/OccurrenceCommands.h"
#include "gui/reminders/ReminderBox.h"
#include "gui/reminders/ReminderEditorDialog.h"
#include "reminders/ReminderEntry.h"
#include "reminders/ReminderStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <functional>
#include <utility>
#include <vector>

namespace daybrook::test {

// What look finds on every page of each sheet of tabs or stack under root, as well as on what
// shows first; each finding once.
inline QStringList OnEveryPage(QWidget* root, const std::function<QStringList(QWidget*)>& look)
{
    // look always gets the whole root. It runs first with nothing changed, then once with each
    // page of each tab widget made current, then once with each page of each stacked widget made
    // current. Every sheet is left on its last page.
    QStringList found = look(root);
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            found += look(root);
        }
    }
    for (QStackedWidget* stack : root->findChildren<QStackedWidget*>()) {
        for (int page = 0; page < stack->count(); ++page) {
            stack->setCurrentIndex(page);
            found += look(root);
        }
    }
    // A control seen on several pages, such as a dialog's OK button, would be listed once per
    // page. removeDuplicates keeps only its first entry.
    found.removeDuplicates();
    return found;
}

// Shows each view of the main window in turn; visit gets the view's name once it is shown.
inline void ForEveryView(MainWindow& frame, const std::function<void(const QString&)>& visit)
{
    // Each name is paired with the object name of the main-window action that switches to that
    // view.
    for (const auto& [name, action] : std::vector<std::pair<QString, const char*>>{
             {QStringLiteral("main window, calendar"), "viewCalendar"},
             {QStringLiteral("main window, weather"), "viewWeather"},
             {QStringLiteral("main window, reminders"), "viewReminders"},
             {QStringLiteral("main window, todo list"), "viewTodo"}}) {
        Trigger(frame, action);
        // Processing events lets the view switch take effect before visit looks at the window.
        QApplication::processEvents();
        visit(name);
    }
}

// Opens every dialog of the program in turn for the tests that look at each of them (names,
// keyboard, translation): visit gets the dialog's name and a function that opens it and returns
// when it is closed.
inline void ForEveryDialog(MainWindow& frame, AppContext& context,
                           const std::function<void(const QString&, std::function<void()>)>& visit)
{
    // These dialogs are opened through main-window actions. The opener copies the action's pointer
    // into the lambda, so the std::function still names the right action after the loop has moved
    // to the next pair.
    for (const auto& [name, action] : std::vector<std::pair<QString, const char*>>{
             {QStringLiteral("Options"), "options"},
             {QStringLiteral("Quick reminder"), "quickReminder"},
             {QStringLiteral("New reminder from text"), "newFromText"},
             {QStringLiteral("Location"), "setLocation"},
             {QStringLiteral("Special events"), "editEvents"},
             {QStringLiteral("Subscribe"), "subscribeCalendar"},
             {QStringLiteral("Subscriptions"), "manageSubscriptions"},
             {QStringLiteral("Restore backup"), "restoreBackup"},
             {QStringLiteral("New todo"), "addTodo"},
             {QStringLiteral("Log"), "log"},
             {QStringLiteral("About"), "about"}})
        visit(name, [&frame, action = action] { Trigger(frame, action); });
    // The remaining dialogs have no action in this list. Each one is built or called directly with
    // the context's stores and services, then run through the prompter so that a scripted prompter
    // can answer it.
    visit(QStringLiteral("Reminder editor"), [&] {
        ReminderEditorDialog::Edit(&frame, context.reminders, context.settings, context.services,
                                   0);
    });
    visit(QStringLiteral("Edit notes"), [&] {
        EditNotesDialog dialog(context.notes, context.services.prompter, CalDate(2025, 3, 15),
                               &frame);
        context.services.prompter.RunDialog(dialog);
    });
    visit(QStringLiteral("Reminder alarm"), [&] {
        ReminderBox box(QStringLiteral("Dentist at 3"), context.settings, &frame);
        context.services.prompter.RunDialog(box);
    });
    visit(QStringLiteral("Missed reminders"), [&] {
        MissedRemindersWindow window(context.reminders, context.settings, &frame);
        // One missed alarm gives the window a row to show, so its list is not empty while it is
        // looked at.
        ReminderEntry missed;
        missed.id = 1;
        missed.text = "Dentist";
        missed.next = CalDateTime(2025, 3, 15, 9, 30);
        window.AddAlarms({missed});
        context.services.prompter.RunDialog(window);
    });
    visit(QStringLiteral("Move occurrence"), [&] {
        ReminderRecord weekly;
        weekly.recur = 2;
        weekly.date = "2"; // Mondays
        weekly.time = "0900";
        weekly.text = "Standup";
        // The move is started only when Add returns 1. If the reminder cannot be stored, no dialog
        // opens, and a visit that records the dialogs it sees records nothing for this name. The
        // day asked for, 2025-03-17, is a Monday.
        if (context.reminders.Add(weekly) == 1)
            OccurrenceCommands::Move(&frame, context.services.prompter, context.reminders,
                                     weekly.id, CalDate(2025, 3, 17));
    });
    visit(QStringLiteral("Import report"), [&] {
        // The report gets a translated title and a one-line summary, enough text for its controls
        // to show.
        IcalReportDialog dialog(QCoreApplication::translate("IcalFeature", "Import iCalendar"),
                                QStringLiteral("1 reminder added."), &frame);
        context.services.prompter.RunDialog(dialog);
    });
}

} // namespace daybrook::test
