// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/Agenda.h"

#include "calendar/SpecialEventList.h"
#include "platform/LocaleText.h"
#include "platform/Text.h"

#include <algorithm>

namespace daybrook {

namespace {

// Returns the first line of note that holds a character other than a space or a tab, without its
// line break, or an empty string when the note is empty or all blank. Example: for "\r\n  \nBuy
// milk\nthen", the empty line before "\r", the empty line between "\r" and "\n", and the line "  "
// are skipped, and "Buy milk" is returned.
std::string FirstLine(const std::string& note)
{
    std::size_t start = 0;
    while (start < note.size()) {
        std::size_t end = note.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = note.size();
        const std::string line = note.substr(start, end - start);
        // Only spaces and tabs make a line blank, so a line holding just another control character
        // counts as text.
        if (line.find_first_not_of(" \t") != std::string::npos)
            return line;
        // Stepping one past the break handles "\r" and "\n" separately, so a "\r\n" pair yields an
        // empty line between them, which the blank test then skips.
        start = end + 1;
    }
    return {};
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // The unsigned copy keeps bytes 0x80 and above, which a signed char would make negative,
        // from passing the < 0x20 test and being escaped.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20)
                out += Format("\\u%04x", byte);
            else
                out += c;
        }
    }
    return out + "\"";
}

} // namespace

Agenda Agenda::Build(const CalDate& first, int days, const std::map<int, ReminderEntry>& reminders,
                     const std::map<int, CalDateTime>& snoozes, const NoteMap& notes,
                     const SpecialEventList& events, const std::deque<TodoItem>& todo,
                     const std::vector<EventOccurrence>& calendarEvents)
{
    Agenda agenda;
    CalDateTime day(first.Year(), first.Month(), first.Day(), 0, 0);
    for (int i = 0; i < days; ++i, day.NextDay()) {
        Day entry;
        entry.date = day.Date();
        entry.events = events.EventTextsFor(entry.date);
        // A day whose DayKey has no entry in notes keeps an empty note, which Text leaves out and
        // Json writes as "".
        const auto note = notes.find(DbNotes::DayKey(day.year, day.month, day.day));
        if (note != notes.end())
            entry.note = FirstLine(note->second);
        agenda.days.push_back(std::move(entry));
    }

    for (const EventOccurrence& o : calendarEvents) {
        // The offset counts from first: with first on the 10th, an occurrence on the 12th goes to
        // index 2, and anything outside 0..days-1 is dropped.
        const int index = o.day.DaysBetween(first);
        if (index >= 0 && index < days)
            agenda.days[static_cast<std::size_t>(index)].appointments.push_back(
                {o.startMinute, o.endMinute, o.summary, o.calendarName});
    }

    // Each reminder walks its occurrences through the range once.
    const CalDateTime start(first.Year(), first.Month(), first.Day(), 0, 0);
    // Maps a moment to its slot in days, or to -1 when it lies before midnight of first or on or
    // after the day past the range. The -1 ends the occurrence walk below and drops a snooze.
    const auto dayIndex = [&](const CalDateTime& at) -> int {
        if (at.IsEarlierThan(start))
            return -1;
        const int index = at.Date().DaysBetween(first);
        return index < days ? index : -1;
    };
    for (const auto& [id, stored] : reminders) {
        if (!stored.enabled || !stored.CanOccur())
            continue;
        // The walk moves next forward repeatedly, so it works on a copy and leaves the caller's
        // map unchanged.
        ReminderEntry reminder = stored;
        reminder.ComputeNext(start);
        // Each pass adds the occurrence at next and then asks ComputeNext for the following one,
        // until next leaves the range.
        for (int index = dayIndex(reminder.next); index >= 0; index = dayIndex(reminder.next)) {
            agenda.days[static_cast<std::size_t>(index)].alarms.push_back(
                {reminder.next, reminder.text, id, false});
            // A one-time reminder gives at most one alarm.
            if (reminder.kind == RecurKind::Once)
                break;
            // Searching from one minute past the occurrence keeps ComputeNext from handing back
            // the same time again.
            const CalDateTime after = reminder.next.PlusMinutes(1);
            reminder.ComputeNext(after);
            // An answer earlier than the point searched from cannot be a later occurrence, so the
            // walk stops here instead of adding the same alarm forever.
            if (reminder.next.IsEarlierThan(after))
                break;
        }
    }
    // A snooze adds an alarm marked snoozed at its own time, with the text of its reminder.
    // Enabled is not checked here, but a snooze whose id has no reminder, or whose time is outside
    // the range, is dropped.
    for (const auto& [id, until] : snoozes) {
        const auto reminder = reminders.find(id);
        const int index = dayIndex(until);
        if (reminder != reminders.end() && index >= 0)
            agenda.days[static_cast<std::size_t>(index)].alarms.push_back(
                {until, reminder->second.text, id, true});
    }
    // Reminder alarms were appended before snoozes, so stable_sort puts a reminder ahead of a
    // snooze at the same minute and keeps reminders of equal time in id order.
    for (Day& entry : agenda.days) {
        std::stable_sort(entry.alarms.begin(), entry.alarms.end(),
                         [](const Alarm& a, const Alarm& b) {
                             return a.at.MinuteNumber() < b.at.MinuteNumber();
                         });
    }
    for (const TodoItem& item : todo) {
        if (!item.IsCompleted())
            agenda.openTodo.push_back(item);
    }
    return agenda;
}

std::string Agenda::Text() const
{
    std::string text;
    for (const Day& day : days) {
        text += LongDateFormText(day.date.Year(), day.date.Month(), day.date.Day()) + "\n";
        for (const std::string& event : day.events)
            text += "  " + event + "\n";
        for (const Appointment& a : day.appointments) {
            text += "  ";
            if (a.startMinute >= 0)
                text += TimeText(a.startMinute / 60, a.startMinute % 60) + "-" +
                        TimeText(a.endMinute % 1440 / 60, a.endMinute % 60) + "  ";
            text += a.text + " (" + a.calendar + ")\n";
        }
        if (!day.note.empty())
            text += "  Note: " + day.note + "\n";
        for (const Alarm& alarm : day.alarms) {
            text += "  " + alarm.at.TimeText() + "  " + alarm.text;
            text += alarm.snoozed ? " (snoozed)\n" : "\n";
        }
    }
    text += "\nTodo\n";
    for (const TodoItem& item : openTodo)
        text +=
            "  " + item.desc + (item.completion.empty() ? "" : " (" + item.completion + ")") + "\n";
    return text;
}

// Builds the object by hand, putting a comma before every element but the first, so an empty list
// comes out as []. Text goes through JsonString, and the reminder id is written as a bare number.
std::string Agenda::Json() const
{
    std::string json = "{\"days\":[";
    for (std::size_t d = 0; d < days.size(); ++d) {
        const Day& day = days[d];
        json += d ? ",{" : "{";
        json += "\"date\":" +
                JsonString(
                    Format("%04d-%02d-%02d", day.date.Year(), day.date.Month(), day.date.Day())) +
                ",\"events\":[";
        for (std::size_t e = 0; e < day.events.size(); ++e)
            json += (e ? "," : "") + JsonString(day.events[e]);
        json += "],\"appointments\":[";
        for (std::size_t i = 0; i < day.appointments.size(); ++i) {
            const Appointment& a = day.appointments[i];
            // Both times of an all-day appointment (startMinute < 0) become "". Otherwise the
            // minute is split without wrapping, so an end of 1440 gives "24:00".
            const auto hhmm = [&a](int minute) {
                return a.startMinute < 0 ? std::string()
                                         : Format("%02d:%02d", minute / 60, minute % 60);
            };
            json += i ? ",{" : "{";
            json += "\"start\":" + JsonString(hhmm(a.startMinute)) +
                    ",\"end\":" + JsonString(hhmm(a.endMinute)) +
                    ",\"text\":" + JsonString(a.text) + ",\"calendar\":" + JsonString(a.calendar) +
                    "}";
        }
        json += "],\"note\":" + JsonString(day.note) + ",\"alarms\":[";
        for (std::size_t a = 0; a < day.alarms.size(); ++a) {
            const Alarm& alarm = day.alarms[a];
            json += a ? ",{" : "{";
            // Only the hour and minute are written, since the day comes from the enclosing "date".
            json += "\"time\":" + JsonString(Format("%02d:%02d", alarm.at.hour, alarm.at.minute)) +
                    ",\"text\":" + JsonString(alarm.text) +
                    ",\"reminder\":" + std::to_string(alarm.reminderId) +
                    ",\"snoozed\":" + (alarm.snoozed ? "true" : "false") + "}";
        }
        json += "]}";
    }
    json += "],\"todo\":[";
    for (std::size_t t = 0; t < openTodo.size(); ++t) {
        json += t ? ",{" : "{";
        json += "\"text\":" + JsonString(openTodo[t].desc) +
                ",\"completion\":" + JsonString(openTodo[t].completion) + "}";
    }
    // The closing newline ends the printed output as a full line.
    return json + "]}\n";
}

} // namespace daybrook
