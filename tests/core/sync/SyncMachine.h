// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"
#include "platform/FileSystem.h"
#include "sync/SyncEngine.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace daybrook::test {

// One machine for the synchronisation tests: its own database and events file.
class SyncMachine {
public:
    // Each machine's events file is named after the machine, while every machine in one sandbox
    // shares one shipped events file; only the database and the events file tell machines apart.
    SyncMachine(const SandboxFolders& sandbox, const std::string& name)
        : m_events(sandbox.Program().File(name + "-events.dat")),
          m_shipped(sandbox.Program().File("shipped-events.dat"))
    {
        // The database is named after the machine too; a failed open only marks the test failed,
        // so the test carries on.
        const std::string path = NewTestDatabase(sandbox, name + ".wcd");
        EXPECT_TRUE(m_db.Open(path));
    }

    // Every run builds a new session, client and engine, so only the database and the two events
    // files carry over between runs; the public fields below are copied in at each call and must
    // be set before the run they should affect.
    SyncReport Sync(const std::string& collection, std::function<bool(const char*)> failAt = {},
                    SyncEngine::Permissions permissions = {})
    {
        const DavSession session("alice", "any");
        const CalDavClient client(session, collection);
        SyncEngine engine(m_db, client, {m_events, m_shipped});
        engine.failAt = std::move(failAt);
        engine.permissions = permissions;
        engine.calendarHome = calendarHome;
        engine.stopRequested = stopRequested;
        engine.progress = progress;
        return engine.Run();
    }
    // Lets a caller give permissions without a failAt; it forwards an empty one.
    SyncReport Sync(const std::string& collection, SyncEngine::Permissions permissions)
    {
        return Sync(collection, {}, permissions);
    }

    int AddReminder(const std::string& text, std::uint8_t recur = 0)
    {
        ReminderRecord record;
        record.recur = recur;
        // Every reminder gets the same date and time, so tests tell reminders apart by their text
        // alone.
        record.date = "03142031";
        record.time = "0930";
        record.text = text;
        EXPECT_TRUE(DbReminders(m_db).Save(record));
        return record.id;
    }
    std::vector<ReminderRecord> Reminders()
    {
        std::vector<ReminderRecord> list;
        EXPECT_TRUE(DbReminders(m_db).LoadAll(list));
        return list;
    }
    std::vector<std::string> ReminderTexts()
    {
        std::vector<std::string> texts;
        // A disabled reminder gets " [off]" appended, so switching one off shows in comparisons;
        // sorting makes the result independent of the order the database returns.
        for (const ReminderRecord& r : Reminders())
            texts.push_back(r.text + (r.enabled ? "" : " [off]"));
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    void EditReminder(const std::string& text, const std::string& newText)
    {
        // Every reminder with exactly this text is changed, not only the first; a text with no
        // match changes nothing and fails nothing.
        for (ReminderRecord r : Reminders()) {
            if (r.text == text) {
                r.text = newText;
                EXPECT_TRUE(DbReminders(m_db).Save(r));
            }
        }
    }
    void DeleteReminder(const std::string& text)
    {
        // As in EditReminder, every reminder with the text is deleted by id, and no match is no
        // failure.
        for (const ReminderRecord& r : Reminders()) {
            if (r.text == text) {
                EXPECT_TRUE(DbReminders(m_db).DeleteOne(r.id));
            }
        }
    }

    void SetNote(const CalDate& day, const std::string& text)
    {
        EXPECT_TRUE(DbNotes(m_db).WriteDay(day, text));
    }
    std::string Note(const CalDate& day)
    {
        NoteMap cache;
        return DbNotes(m_db).ReadDay(day, cache);
    }

    void AddTodo(const std::string& desc)
    {
        TodoItem item;
        item.desc = desc;
        item.completion = "0%";
        // The order is the current count, so the new item goes after the existing ones.
        item.order = static_cast<int>(Todos().size());
        EXPECT_TRUE(DbTodo(m_db).Save(item));
    }
    std::deque<TodoItem> Todos()
    {
        std::deque<TodoItem> items;
        EXPECT_TRUE(DbTodo(m_db).LoadAll(items));
        return items;
    }
    // "desc completion" in the list's order.
    std::vector<std::string> TodoTexts()
    {
        std::vector<std::string> texts;
        // Unlike ReminderTexts this list is not sorted, so comparisons also check the list's
        // order.
        for (const TodoItem& item : Todos())
            texts.push_back(item.desc + " " + item.completion);
        return texts;
    }
    void EditTodo(const std::string& desc, const std::string& completion,
                  const std::string& newDesc = {})
    {
        for (TodoItem item : Todos()) {
            if (item.desc == desc) {
                item.completion = completion;
                // The description changes only when a new one is given; the completion is always
                // replaced.
                if (!newDesc.empty())
                    item.desc = newDesc;
                EXPECT_TRUE(DbTodo(m_db).Save(item));
            }
        }
    }

    void AddEvent(const std::string& line)
    {
        SpecialEventList list;
        // An absent events file starts an empty list; an unreadable one stops the test here, since
        // ASSERT returns from this function.
        if (FileExists(m_events)) {
            ASSERT_TRUE(list.Load(m_events));
        }
        list.Store(-1, *SpecialEvent::FromLine(line));
        ASSERT_TRUE(list.Save(m_events));
    }
    // A missing or unreadable events file gives an empty list; the lines are sorted so comparisons
    // ignore file order.
    std::vector<std::string> Events()
    {
        std::vector<std::string> lines;
        SpecialEventList list;
        if (FileExists(m_events) && list.Load(m_events)) {
            for (const SpecialEvent& e : list.Events())
                lines.push_back(e.LineText());
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    void WriteEvents(const std::string& text) { ASSERT_TRUE(WriteFileAtomic(m_events, text)); }

    Database& Db() { return m_db; }

    // For the runs: the account's calendar home (its other calendars), a stop request and the
    // progress callback.
    std::string calendarHome;
    std::function<bool()> stopRequested;
    std::function<void(int, int)> progress;

private:
    Database m_db;
    std::string m_events;
    std::string m_shipped;
};

} // namespace daybrook::test
