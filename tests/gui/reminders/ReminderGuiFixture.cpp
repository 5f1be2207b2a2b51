// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/ReminderGuiFixture.h"

#include "db/Database.h"
#include "reminders/ReminderStore.h"

#include <sqlite3.h>

namespace daybrook::test {

AppContext& ReminderGuiTest::Context()
{
    // Once UseFrame set a frame, its context is used; otherwise it is the fixture's own Objects().
    return m_frame ? m_frame->Context() : Objects();
}

int ReminderGuiTest::AddReminder(int recur, const std::string& date, const std::string& time,
                                 const std::string& text, int flags)
{
    // The sound path is built from the text, so "Christmas" gives "/sounds/Christmas.wav". enabled
    // is left at the record's default.
    ReminderRecord record;
    record.recur = static_cast<std::uint8_t>(recur);
    record.date = date;
    record.time = time;
    record.text = text;
    record.flags = flags;
    record.soundFile = "/sounds/" + text + ".wav";
    // Add is expected to return 1. The id handed back is whatever record.id holds after the call.
    EXPECT_EQ(Context().reminders.Add(record), 1) << text;
    return record.id;
}

std::vector<ReminderRecord> ReminderGuiTest::AllStored()
{
    // A connection of its own: what is in the file, not what the store remembers.
    std::vector<ReminderRecord> rows;
    sqlite3* db = nullptr;
    const std::string path = Context().database.Path();
    // Read-only, so the file cannot be changed here. sqlite3 can return a handle even when opening
    // fails, so it is closed before the failure is recorded and an empty list returned.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot read " << path;
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT _id, _enabled, _recur, _date, _time, _text, _soundfile, _flags "
                       "FROM Reminders ORDER BY _id",
                       -1, &statement, nullptr);
    // A NULL text column becomes an empty string.
    const auto text = [&](int column) {
        const unsigned char* value = sqlite3_column_text(statement, column);
        return std::string(value ? reinterpret_cast<const char*>(value) : "");
    };
    // Rows arrive in id order, each copied into a fresh record.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ReminderRecord row;
        row.id = sqlite3_column_int(statement, 0);
        row.enabled = sqlite3_column_int(statement, 1);
        row.recur = static_cast<std::uint8_t>(sqlite3_column_int(statement, 2));
        row.date = text(3);
        row.time = text(4);
        row.text = text(5);
        row.soundFile = text(6);
        row.flags = sqlite3_column_int(statement, 7);
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

ReminderRecord ReminderGuiTest::Stored(int id)
{
    // A linear scan of the whole table. An id not present gives a default-constructed record.
    for (const ReminderRecord& row : AllStored()) {
        if (row.id == id)
            return row;
    }
    return {};
}

} // namespace daybrook::test
