// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "db/CalendarRow.h"
#include "ical/EventEdit.h"

#include <QDialog>
#include <cstdint>
#include <string>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;

namespace daybrook {

class AccountCalendars;
class Prompter;

// The small editor of an event of another calendar of the account: its summary, day, start and
// end time and description. A read-only calendar's event is shown without a way to change it,
// saying why; a repeating event's day and times are shown but changed only where it was made.
class CalendarEventDialog : public QDialog {
    Q_OBJECT

public:
    CalendarEventDialog(const CalendarRow& calendar, const EventFields& fields, Prompter& prompter,
                        QWidget* parent = nullptr);

    // Opens the event in its editor over window; an edit or a deletion is kept to be sent to
    // its calendar, a failure told through prompter. A read-only calendar's event opens
    // read-only.
    static void Edit(AccountCalendars& calendars, Prompter& prompter, QWidget* window,
                     std::int64_t calendarId, const std::string& uid);

    // The fields as the user left them.
    EventFields Fields() const;
    // Whether the dialog was closed with "Delete".
    bool DeleteChosen() const { return m_delete; }

    void accept() override;

private:
    Prompter& m_prompter;
    EventFields m_fields;
    bool m_readOnly = false;
    bool m_delete = false;
    QLineEdit* m_summary = nullptr;
    QDateEdit* m_day = nullptr;
    QTimeEdit* m_start = nullptr;
    QTimeEdit* m_end = nullptr;
    QPlainTextEdit* m_description = nullptr;
};

} // namespace daybrook
