// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/OccurrenceCommands.h"

#include "gui/platform/Prompt.h"
#include "reminders/ReminderStore.h"

#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace daybrook {

namespace {

// The user's answer to this message box is not used; the caller still returns false.
void TellFailure(QWidget* parent, Prompter& prompter)
{
    prompter.Ask(parent, OccurrenceCommands::tr("The change of the occurrence could not be saved."),
                 OccurrenceCommands::tr("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
}

} // namespace

// Yields the day that keys the occurrence shown on day. It is nothing for an unknown id, a
// one-time reminder, or a day the entry does not fall on. When an exception moved an occurrence
// onto day, the day from that exception's key comes back instead.
std::optional<CalDate> OccurrenceCommands::OccurrenceOn(const ReminderStore& store, int id,
                                                        const CalDate& day)
{
    ReminderEntry entry;
    if (!store.Get(id, entry) || entry.kind == RecurKind::Once || !entry.FallsOn(day))
        return std::nullopt;
    // Exceptions without a moved time are passed over, so only a moved time can match.
    for (const auto& [key, moved] : entry.exceptions) {
        if (moved && moved->Date() == day)
            return DbReminderExceptions::DayOfKey(key);
    }
    return day;
}

std::optional<CalDate> OccurrenceCommands::NextOccurrence(const ReminderStore& store, int id)
{
    ReminderEntry entry;
    if (!store.Get(id, entry) || entry.kind == RecurKind::Once || !entry.CanOccur())
        return std::nullopt;
    // Computed on a local copy from now; the store itself is left unchanged.
    entry.ComputeNext(CalDateTime::Now());
    return OccurrenceOn(store, id, entry.next.Date());
}

bool OccurrenceCommands::Skip(QWidget* parent, Prompter& prompter, ReminderStore& store, int id,
                              const CalDate& day)
{
    // Saved with no time, the occurrence on day is skipped.
    if (store.SetOccurrence(id, day, std::nullopt))
        return true;
    TellFailure(parent, prompter);
    return false;
}

bool OccurrenceCommands::Move(QWidget* parent, Prompter& prompter, ReminderStore& store, int id,
                              const CalDate& day)
{
    ReminderEntry entry;
    // An unknown id returns false with no message, unlike a failed save.
    if (!store.Get(id, entry))
        return false;
    bool excepted = false;
    // The editor starts at the time the occurrence was already moved to, or else at day with the
    // entry's own hour and minute.
    const std::optional<CalDateTime> moved = entry.ExceptionOn(day, excepted);
    const CalDateTime from =
        moved ? *moved : CalDateTime(day.Year(), day.Month(), day.Day(), entry.hour, entry.minute);

    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Move This Occurrence"));
    dialog.setObjectName(QStringLiteral("moveOccurrence"));
    // Created without a parent, the widgets are reparented to the dialog by its layout, so they
    // live until the dialog leaves scope.
    auto* edit = new QDateTimeEdit(
        QDateTime(QDate(from.year, from.month, from.day), QTime(from.hour, from.minute)));
    edit->setObjectName(QStringLiteral("newTime"));
    edit->setCalendarPopup(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label =
        new QLabel(tr("New date and time of \"%1\":").arg(QString::fromStdString(entry.text)));
    label->setBuddy(edit); // which also names the field for a screen reader
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancel or closing the dialog leaves the store unchanged.
    if (prompter.RunDialog(dialog) != QDialog::Accepted)
        return false;
    const QDateTime to = edit->dateTime();
    // Seconds are dropped; the target keeps only the minute.
    const CalDateTime target(to.date().year(), to.date().month(), to.date().day(), to.time().hour(),
                             to.time().minute());
    // Stored under the original day, so OccurrenceOn later maps the new time back to it.
    if (store.SetOccurrence(id, day, target))
        return true;
    TellFailure(parent, prompter);
    return false;
}

} // namespace daybrook
