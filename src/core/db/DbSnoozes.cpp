// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbSnoozes.h"

#include "calendar/DateUtils.h"
#include "db/SnoozeTables.h"
#include "platform/SqlConnection.h"
#include "platform/Text.h"

#include <cstdio>

namespace daybrook {

// AddSnoozeTables creates both tables with IF NOT EXISTS, so calling this on a file that already
// has them changes nothing and still returns 1.
int DbSnoozes::EnsureTables()
{
    if (!IsOpen())
        return 0;
    try {
        AddSnoozeTables(Connection());
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbSnoozes::EnsureTables()", error);
        return 0;
    }
}

bool DbSnoozes::LoadAll(std::map<int, CalDateTime>& snoozes)
{
    if (!IsOpen())
        return false;
    try {
        SqlStatement rows = Connection().Prepare("SELECT _reminder, _until FROM Snoozes");
        while (rows.Step()) {
            // Rows whose _until does not parse are skipped without failing the load. The map is
            // not cleared first: entries already in it stay, and an id read here overwrites its
            // earlier time.
            if (const auto until = ParseTimeKey(rows.GetText("_until")))
                snoozes[static_cast<int>(rows.GetInt("_reminder"))] = *until;
        }
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbSnoozes::LoadAll()", error);
        return false;
    }
}

int DbSnoozes::Save(int reminderId, const CalDateTime& until)
{
    if (!IsOpen())
        return 0;
    try {
        // INSERT OR REPLACE on the primary key _reminder swaps any earlier row for the new one, so
        // a reminder has at most one snooze.
        Connection()
            .Prepare("INSERT OR REPLACE INTO Snoozes (_reminder, _until) VALUES (?, ?)")
            .Bind(1, reminderId)
            .Bind(2, TimeKey(until))
            .Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbSnoozes::Save()", error);
        return 0;
    }
}

int DbSnoozes::Delete(int reminderId)
{
    if (!IsOpen())
        return 0;
    try {
        // Deleting an id with no row changes nothing and raises no error, so this still returns 1.
        Connection()
            .Prepare("DELETE FROM Snoozes WHERE _reminder = ?")
            .Bind(1, reminderId)
            .Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbSnoozes::Delete()", error);
        return 0;
    }
}

std::optional<CalDateTime> DbSnoozes::LastRunning()
{
    if (!IsOpen())
        return std::nullopt;
    try {
        // RunClock holds a single row under the fixed _id 1. Three cases give nullopt: no row yet,
        // a _seen that does not parse, or a logged read failure.
        SqlStatement row = Connection().Prepare("SELECT _seen FROM RunClock WHERE _id = 1");
        if (row.Step())
            return ParseTimeKey(row.GetText("_seen"));
    } catch (const std::exception& error) {
        LogFailure("DbSnoozes::LastRunning()", error);
    }
    return std::nullopt;
}

int DbSnoozes::SetLastRunning(const CalDateTime& seen)
{
    if (!IsOpen())
        return 0;
    try {
        // Writing under the same _id 1 replaces the previous value instead of adding rows.
        Connection()
            .Prepare("INSERT OR REPLACE INTO RunClock (_id, _seen) VALUES (1, ?)")
            .Bind(1, TimeKey(seen))
            .Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbSnoozes::SetLastRunning()", error);
        return 0;
    }
}

std::string DbSnoozes::TimeKey(const CalDateTime& time)
{
    // Every field is zero-padded to a fixed width, so every key is 16 characters long. For years 0
    // to 9999, comparing two keys as text orders them by time.
    return Format("%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute);
}

std::optional<CalDateTime> DbSnoozes::ParseTimeKey(const std::string& text)
{
    CalDateTime time;
    char tail = 0;
    // The length must be exactly 16. The trailing %c would take a 6th field if anything followed
    // the minutes, so a count of 5 means the text ended right there.
    if (text.size() != 16 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &time.year, &time.month, &time.day,
                    &time.hour, &time.minute, &tail) != 5)
        return std::nullopt;
    // %2d can read a sign, which makes the lower bounds necessary. A day past the month's length
    // is refused, as DaysInMonth decides it: day 31 in month 4 gives nullopt.
    if (time.month < 1 || time.month > 12 || time.day < 1 ||
        time.day > DaysInMonth(time.month, time.year) || time.hour > 23 || time.minute > 59 ||
        time.hour < 0 || time.minute < 0)
        return std::nullopt;
    return time;
}

} // namespace daybrook
