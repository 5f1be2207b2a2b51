// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendars/CalendarEventDialog.h"

#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"
#include "ical/AccountCalendars.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace daybrook {

namespace {

// Turns minutes since midnight into a QTime; QTime cannot hold 24:00, so 1440 (an end at midnight)
// and above show as 23:59, while 570 gives 9:30.
QTime TimeOfMinute(int minute)
{
    return minute >= 1440 ? QTime(23, 59) : QTime(minute / 60, minute % 60);
}

// Inverse of TimeOfMinute, with seconds ignored; 23:59 comes back as 1439, not 1440.
int MinuteOf(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

} // namespace

CalendarEventDialog::CalendarEventDialog(const CalendarRow& calendar, const EventFields& fields,
                                         Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_fields(fields), m_readOnly(calendar.readOnly)
{
    setObjectName(QStringLiteral("calendarEventDialog"));
    setWindowTitle(m_readOnly ? tr("Event") : tr("Edit Event"));

    auto* calendarName = new QLabel(QString::fromStdString(calendar.displayName), this);
    calendarName->setObjectName(QStringLiteral("calendarName"));
    auto* swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("calendarColour"));
    QPixmap colour(12, 12);
    // An rgb of zero counts as no colour, and the swatch takes the palette's text colour instead.
    colour.fill(calendar.rgb ? QColor::fromRgb(calendar.rgb) : palette().color(QPalette::Text));
    swatch->setPixmap(colour);
    auto* calendarRow = new QHBoxLayout;
    calendarRow->addWidget(swatch);
    calendarRow->addWidget(calendarName, 1);

    m_summary = new QLineEdit(QString::fromStdString(fields.summary), this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_day = new QDateEdit(QDate(fields.day.Year(), fields.day.Month(), fields.day.Day()), this);
    m_day->setObjectName(QStringLiteral("day"));
    m_day->setCalendarPopup(true);
    m_day->setDisplayFormat(LocalDateFormat(QStringLiteral("M/d/yyyy")));
    m_start = new QTimeEdit(TimeOfMinute(fields.startMinute), this);
    m_start->setObjectName(QStringLiteral("startTime"));
    m_end = new QTimeEdit(TimeOfMinute(fields.endMinute), this);
    m_end->setObjectName(QStringLiteral("endTime"));
    for (QTimeEdit* time : {m_start, m_end})
        time->setDisplayFormat(LocalTimeFormat(QStringLiteral("h:mm AP")));
    m_description = new QPlainTextEdit(QString::fromStdString(fields.description), this);
    m_description->setObjectName(QStringLiteral("description"));
    // Tab moves to the next widget instead of inserting a tab character.
    m_description->setTabChangesFocus(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Calendar:"), calendarRow);
    form->addRow(tr("&Summary:"), m_summary);
    form->addRow(tr("&Day:"), m_day);
    form->addRow(tr("S&tart:"), m_start);
    form->addRow(tr("&End:"), m_end);
    form->addRow(tr("D&escription:"), m_description);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* note = new QLabel(this);
    note->setObjectName(QStringLiteral("eventNote"));
    note->setWordWrap(true);
    if (m_readOnly) {
        note->setText(tr("This event belongs to the read-only calendar \"%1\" and cannot be "
                         "changed.")
                          .arg(QString::fromStdString(calendar.displayName)));
    } else if (fields.repeats) {
        note->setText(tr("This event repeats: its summary and description change for every "
                         "occurrence; its day and times are changed in the program that made "
                         "it."));
    }
    note->setVisible(!note->text().isEmpty());
    layout->addWidget(note);

    // The times of an all-day event, and the day and times of a repeating one, are shown only.
    m_start->setEnabled(!fields.allDay && !fields.repeats);
    m_end->setEnabled(!fields.allDay && !fields.repeats);
    m_day->setEnabled(!fields.repeats);
    m_start->setVisible(!fields.allDay);
    m_end->setVisible(!fields.allDay);
    // An all-day event hides the times together with their labels, so no empty rows remain in the
    // form.
    form->labelForField(m_start)->setVisible(!fields.allDay);
    form->labelForField(m_end)->setVisible(!fields.allDay);

    QDialogButtonBox* buttons = nullptr;
    if (m_readOnly) {
        // A read-only dialog has only Close, whose rejected signal is the sole way out; the edits
        // are also made read-only.
        buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("close"));
        m_summary->setReadOnly(true);
        m_description->setReadOnly(true);
        m_day->setReadOnly(true);
        m_start->setReadOnly(true);
        m_end->setReadOnly(true);
    } else {
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
        // Delete has a destructive role and no auto-default, so pressing Enter never deletes.
        QPushButton* remove = buttons->addButton(tr("&Delete"), QDialogButtonBox::DestructiveRole);
        remove->setObjectName(QStringLiteral("deleteEvent"));
        remove->setAutoDefault(false);
        connect(remove, &QPushButton::clicked, this, [this] {
            // Calls the base accept directly, skipping the override's end-before-start check, so a
            // delete is never blocked by invalid times.
            m_delete = true;
            QDialog::accept();
        });
        // OK goes through the override, which validates before closing.
        connect(buttons, &QDialogButtonBox::accepted, this, &CalendarEventDialog::accept);
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
}

EventFields CalendarEventDialog::Fields() const
{
    // Starts from the original fields, so those the dialog does not show, such as allDay, repeats
    // and extraDays, pass through unchanged.
    EventFields fields = m_fields;
    fields.summary = m_summary->text().toStdString();
    fields.description = m_description->toPlainText().toStdString();
    const QDate day = m_day->date();
    fields.day = CalDate(day.year(), day.month(), day.day());
    // A time left as it was keeps its minute (an end at midnight shows as 11:59 PM).
    if (m_start->time() != TimeOfMinute(m_fields.startMinute))
        fields.startMinute = MinuteOf(m_start->time());
    if (m_end->time() != TimeOfMinute(m_fields.endMinute))
        fields.endMinute = MinuteOf(m_end->time());
    return fields;
}

void CalendarEventDialog::accept()
{
    // A read-only accept becomes a rejection, so Edit never sees Accepted for it.
    if (m_readOnly) {
        QDialog::reject();
        return;
    }
    const EventFields fields = Fields();
    // Only timed events ending on their start day are checked; with start 600 and end 540, a
    // warning appears and the dialog stays open with focus on End.
    if (!fields.allDay && fields.extraDays == 0 && fields.endMinute < fields.startMinute) {
        m_prompter.Ask(this, tr("The event cannot end before it starts."), windowTitle(),
                       Prompter::Buttons::Ok, Prompter::Icon::Warning);
        m_end->setFocus();
        return;
    }
    QDialog::accept();
}

void CalendarEventDialog::Edit(AccountCalendars& calendars, Prompter& prompter, QWidget* window,
                               std::int64_t calendarId, const std::string& uid)
{
    // Looks up the calendar row and the stored event; the event's ics must parse into fields
    // before anything is shown.
    const CalendarRow* calendar = calendars.Calendar(calendarId);
    std::optional<StoredEvent> event = calendars.Find(calendarId, uid);
    const std::optional<EventFields> before =
        event ? EventEdit::Read(event->ics) : std::optional<EventFields>();
    // A missing calendar, an unparseable event or one already deleted here all give the same
    // message.
    if (!calendar || !before || event->deletedHere) {
        prompter.Ask(window, tr("This event is no longer in its calendar."), tr("Event"),
                     Prompter::Buttons::Ok, Prompter::Icon::Warning);
        return;
    }
    // The row may go with a reload while the dialog is open.
    const CalendarRow shown = *calendar;
    CalendarEventDialog dialog(shown, *before, prompter, window);
    // Cancel, Close or a read-only calendar end here without storing anything.
    if (prompter.RunDialog(dialog) != QDialog::Accepted || shown.readOnly)
        return;
    // Messages name the event by its summary before editing.
    const QString name = QString::fromStdString(before->summary);
    // A deletion asks for confirmation first and reports a failure; either way nothing is edited
    // afterwards.
    if (dialog.DeleteChosen()) {
        const QString question = tr("Delete \"%1\" from the calendar \"%2\"?")
                                     .arg(name, QString::fromStdString(shown.displayName));
        if (prompter.Ask(window, question, tr("Delete Event"), Prompter::Buttons::YesNo,
                         Prompter::Icon::Question) != Prompter::Answer::Yes)
            return;
        if (!calendars.Delete(calendarId, uid))
            prompter.Ask(window, tr("\"%1\" could not be deleted.").arg(name), tr("Delete Event"),
                         Prompter::Buttons::Ok, Prompter::Icon::Error);
        return;
    }
    const EventFields after = dialog.Fields();
    // Unchanged fields store nothing.
    if (after == *before)
        return;
    // The stored ics is rewritten from the before/after difference and kept through StoreEdited; a
    // failure is told to the user.
    event->ics = EventEdit::Apply(event->ics, *before, after);
    if (!calendars.StoreEdited(*event))
        prompter.Ask(window, tr("The changes to \"%1\" could not be saved.").arg(name),
                     tr("Edit Event"), Prompter::Buttons::Ok, Prompter::Icon::Error);
}

} // namespace daybrook
