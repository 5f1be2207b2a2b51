// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Faults of the machine under the user's data: a read-only data folder, a full disk, a
// database another process holds locked or that is damaged, and files other programs delete or
// rewrite while Daybrook runs. Each store must refuse the change it cannot keep, say so through
// its result, and leave everything stored before as it was.

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "db/DbCompact.h"
#include "notes/NoteCache.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "reminders/ReminderStore.h"
#include "todo/TodoStore.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace daybrook {
namespace {

using test::FaultyFolder;

const std::string kBig(300 * 1024, 'b'); // more than any free room a small disk keeps

ReminderRecord DailyReminder(const std::string& text)
{
    ReminderRecord record;
    record.recur = 1;
    record.date = "00000000";
    record.time = "0900";
    record.text = text;
    return record;
}

class FaultTest : public ::testing::Test {
protected:
    std::string Data() const { return m_sandbox.DataFolderPath(); }

    // The stores as the program makes them, each on first use after CloseAll.
    NoteCache& Notes()
    {
        if (!m_notes)
            m_notes = std::make_unique<NoteCache>(m_database);
        return *m_notes;
    }
    ReminderStore& Reminders()
    {
        if (!m_reminders) {
            m_reminders = std::make_unique<ReminderStore>(m_database, m_settings);
            // A database that did not open is read as empty; the writes tried later fail.
            static_cast<void>(m_reminders->Load());
        }
        return *m_reminders;
    }
    TodoStore& Todo()
    {
        if (!m_todo) {
            m_todo = std::make_unique<TodoStore>(m_database);
            static_cast<void>(m_todo->Reload());
        }
        return *m_todo;
    }
    // What the program does on the way out: the stores go, then the connection.
    void CloseAll()
    {
        m_notes.reset();
        m_reminders.reset();
        m_todo.reset();
        m_database.Close();
    }

    // A database with a note, a reminder and a todo item, saved settings, an events file and a
    // weather cache file: what a user has before the fault.
    void Populate()
    {
        m_path = test::NewTestDatabase(m_sandbox, m_settings);
        ASSERT_TRUE(m_database.Open(m_path));
        ASSERT_EQ(Notes().SetNote(CalDate(2026, 12, 24), "stored note"), 1);
        ReminderRecord reminder = DailyReminder("stored reminder");
        ASSERT_EQ(Reminders().Add(reminder), 1);
        TodoItem item;
        item.desc = "stored todo";
        ASSERT_EQ(Todo().Add(item), 1);
        ASSERT_TRUE(m_settings.SetString("Test", "Kept", "stored setting"));
        ASSERT_TRUE(m_settings.Flush());
        SpecialEventList& events = m_events;
        events.Store(-2, *SpecialEvent::FromLine("12252026 0 | Stored event"));
        ASSERT_TRUE(events.Save());
        ASSERT_TRUE(CreateFolderPath(CacheFolder(m_settings)));
        ASSERT_TRUE(
            WriteFileAtomic(CacheFolder(m_settings) + "Current.xml", "<weather>kept</weather>"));
        ASSERT_TRUE(m_settings.Flush());
    }

    // Every file of the program folder (the data folder and the events file in it) with its
    // bytes.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(m_sandbox.Program().Path())) {
            if (!entry.is_regular_file())
                continue;
            std::string bytes;
            ReadFile(entry.path().string(), bytes);
            files[entry.path().string()] = bytes;
        }
        return files;
    }

    // What Populate stored is all there, read by a connection of its own.
    void ExpectStoredIntact()
    {
        test::RawDb raw(m_path);
        EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2026-12-24'"), "stored note");
        EXPECT_EQ(raw.Text("SELECT _text FROM Reminders"), "stored reminder");
        EXPECT_EQ(raw.Text("SELECT _desc FROM Todo"), "stored todo");
        IniFile settings;
        settings.Load(Data() + "settings.ini", false);
        EXPECT_EQ(settings.GetString("Test", "Kept"), "stored setting");
        SpecialEventList events;
        ASSERT_TRUE(events.Load(EventsFilePath()));
        ASSERT_GE(events.Count(), 1);
        EXPECT_EQ(events.Descriptions().front(), "Stored event");
    }

    // The note, reminder and todo writes a user makes; each result 1 / 0.
    struct Writes {
        int note;
        int reminder;
        int todo;
    };
    Writes TryWrites(const std::string& text)
    {
        Writes writes{};
        writes.note = Notes().SetNote(CalDate(2026, 12, 25), text);
        ReminderRecord reminder = DailyReminder(text);
        writes.reminder = Reminders().Add(reminder);
        TodoItem item;
        item.desc = "new todo";
        item.notes = text;
        writes.todo = Todo().Add(item);
        return writes;
    }

    std::string LogText() const
    {
        std::string text;
        for (const AppLog::Entry& entry : m_log.Entries())
            text += entry.place + ": " + entry.text + "\n";
        return text;
    }

    test::SandboxFolders m_sandbox;
    AppLog m_log;
    SettingsStore m_settings;
    SpecialEventList m_events;
    Database m_database;
    std::unique_ptr<NoteCache> m_notes;
    std::unique_ptr<ReminderStore> m_reminders;
    std::unique_ptr<TodoStore> m_todo;
    std::string m_path;
};

TEST_F(FaultTest, AReadOnlyDataFolderRefusesEveryWriteAndKeepsEverythingStored)
{
    Populate();
    CloseAll();
    const auto before = Files();
    // The program folder with the data folder and the events file in it.
    FaultyFolder readOnly(m_sandbox.Program().Path(), FaultyFolder::Kind::ReadOnly);
    if (!readOnly.Ok())
        GTEST_SKIP() << "no read-only folder: " << readOnly.Why();

    // Settings and the events file keep the change in memory for another try.
    EXPECT_TRUE(m_settings.SetString("Test", "New", "typed"));
    EXPECT_FALSE(m_settings.Flush());
    EXPECT_EQ(m_settings.GetString("Test", "New"), "typed");
    SpecialEventList& events = m_events;
    events.Store(-2, *SpecialEvent::FromLine("01012027 0 | Typed event"));
    EXPECT_FALSE(events.Save());
    EXPECT_TRUE(events.IsModified());
    // The database cannot be written: either it does not open or every write fails.
    static_cast<void>(m_database.Open(m_path));
    const Writes writes = TryWrites("typed");
    EXPECT_EQ(writes.note, 0);
    EXPECT_EQ(writes.reminder, 0);
    EXPECT_EQ(writes.todo, 0);
    EXPECT_EQ(Notes().Note(CalDate(2026, 12, 25)), "typed");
    CloseAll();
    EXPECT_EQ(Files(), before);

    // With the folder writable again the same changes go in.
    readOnly.Restore();
    EXPECT_TRUE(m_settings.Flush());
    EXPECT_TRUE(events.Save());
    ASSERT_TRUE(m_database.Open(m_path));
    const Writes again = TryWrites("typed");
    EXPECT_EQ(again.note, 1);
    EXPECT_EQ(again.reminder, 1);
    EXPECT_EQ(again.todo, 1);
    ExpectStoredIntact();
}

TEST_F(FaultTest, AFullDiskRefusesEachWriteAndCompactionAndLosesNothingStored)
{
    // Room for the database with its search index, the compaction's copy and the log beside it
    // once the filler is gone.
    FaultyFolder disk(Data(), FaultyFolder::Kind::SmallDisk, 5 * 1024 * 1024);
    if (!disk.Ok())
        GTEST_SKIP() << "no small disk (the full-disk tests with a file size limit cover what "
                        "they can): "
                     << disk.Why();
    Populate();
    // A few hundred notes, so that compaction has a real copy to make.
    {
        Database::Transaction transaction(m_database);
        CalDate day(2025, 1, 1);
        for (int i = 0; i < 300; ++i, day.NextDay())
            ASSERT_EQ(Notes().SetNote(day, "old note " + std::string(500, 'o')), 1);
        ASSERT_EQ(transaction.Commit(), 1);
    }
    const std::string settingsBefore = m_sandbox.Program().Read("Settings/settings.ini");
    ASSERT_GT(disk.Fill("filler"), 0u);

    const Writes writes = TryWrites(kBig);
    EXPECT_EQ(writes.note, 0);
    EXPECT_EQ(writes.reminder, 0);
    EXPECT_EQ(writes.todo, 0);
    EXPECT_EQ(Notes().Note(CalDate(2026, 12, 25)), kBig); // the typed text stays

    EXPECT_TRUE(m_settings.SetString("Test", "Big", kBig));
    EXPECT_FALSE(m_settings.Flush());
    EXPECT_EQ(m_sandbox.Program().Read("Settings/settings.ini"), settingsBefore);

    // Compaction fails as a whole: the database stays in place and in use, and no half copy
    // is left to keep the disk full.
    EXPECT_EQ(DbCompact::CompactCommand(m_database), 0);
    EXPECT_TRUE(m_database.IsOpen());
    EXPECT_FALSE(PathExists(Data() + "temp.xxx"));
    ExpectStoredIntact();

    // Room again: the same changes go in without a restart.
    ASSERT_TRUE(RemoveFile(Data() + "filler"));
    const Writes again = TryWrites(kBig);
    EXPECT_EQ(again.note, 1);
    EXPECT_EQ(again.reminder, 1);
    EXPECT_EQ(again.todo, 1);
    EXPECT_TRUE(m_settings.Flush());
    EXPECT_EQ(DbCompact::CompactCommand(m_database), 1) << LogText();
    ExpectStoredIntact();
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2026-12-25'"), kBig);
}

TEST_F(FaultTest, AnUpdateThatFindsTheDiskFullLeavesTheFileAsItWasAndSaysSo)
{
    FaultyFolder disk(Data(), FaultyFolder::Kind::SmallDisk, 4 * 1024 * 1024);
    if (!disk.Ok())
        GTEST_SKIP() << "no small disk: " << disk.Why();
    Populate();
    {
        Database::Transaction transaction(m_database);
        CalDate day(2025, 1, 1);
        for (int i = 0; i < 300; ++i, day.NextDay())
            ASSERT_EQ(Notes().SetNote(day, "old note " + std::string(2000, 'o')), 1);
        ASSERT_EQ(transaction.Commit(), 1);
    }
    CloseAll();
    ASSERT_GT(std::filesystem::file_size(m_path), 512u * 1024u);
    {
        // As the release before the schema versions left it.
        test::RawDb raw(m_path);
        raw.Exec("PRAGMA user_version = 0");
    }
    // Room for the connection's own files, not for a copy of the database.
    const std::size_t filled = disk.Fill("filler");
    ASSERT_GT(filled, 256u * 1024u);
    std::filesystem::resize_file(Data() + "filler", filled - 256 * 1024);
    const auto before = Files();

    // No room for the copy the update takes first: nothing is changed.
    EXPECT_FALSE(m_database.Open(m_path));
    EXPECT_NE(m_database.MigrationError().find("copy"), std::string::npos)
        << m_database.MigrationError();
    EXPECT_EQ(Files(), before);

    ASSERT_TRUE(RemoveFile(Data() + "filler"));
    ASSERT_TRUE(m_database.Open(m_path)) << m_database.MigrationError();
    EXPECT_TRUE(m_database.MigrationError().empty());
    EXPECT_FALSE(PathExists(m_path + ".before-update"));
    ExpectStoredIntact();
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Int("SELECT count(*) FROM Notes"), 301);
    EXPECT_GE(raw.Int("PRAGMA user_version"), 1);
}

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(FaultTest, ADatabaseLockedByAnotherProcessFailsWithinTheBusyTimeAndLosesNothing)
{
    Populate();
    Notes().LoadMonths(2026, 12);

    // During a write: the other process is in the middle of its own change.
    {
        test::LockingProcess other(m_path,
                                   "BEGIN IMMEDIATE; INSERT INTO Notes VALUES ('2000-01-01', "
                                   "'theirs')");
        ASSERT_TRUE(other.Locked());
        Writes writes{};
        const double seconds = SecondsOf([&] { writes = TryWrites("typed while locked"); });
        EXPECT_EQ(writes.note, 0);
        EXPECT_EQ(writes.reminder, 0);
        EXPECT_EQ(writes.todo, 0);
        EXPECT_LT(seconds, 10.0) << "three writes, each waiting at most its busy time";
        EXPECT_EQ(Notes().Note(CalDate(2026, 12, 25)), "typed while locked");
    }
    EXPECT_EQ(Notes().SetNote(CalDate(2026, 12, 25), "typed while locked"), 1);

    // At start-up: a process that keeps the file to itself (exclusive locking mode).
    CloseAll();
    {
        test::LockingProcess other(m_path, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                           "INSERT INTO Notes VALUES ('2000-01-01', 'theirs')");
        ASSERT_TRUE(other.Locked());
        m_log.Clear();
        bool opened = true;
        const double seconds = SecondsOf([&] { opened = m_database.Open(m_path); });
        EXPECT_FALSE(opened);
        EXPECT_LT(seconds, 10.0);
        bool loggedLocked = false;
        for (const AppLog::Entry& entry : m_log.Entries())
            loggedLocked = loggedLocked || entry.text.find("locked") != std::string::npos;
        EXPECT_TRUE(loggedLocked);
    }
    ASSERT_TRUE(m_database.Open(m_path));
    ExpectStoredIntact();
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2026-12-25'"), "typed while locked");
    EXPECT_EQ(raw.Int("SELECT count(*) FROM Notes WHERE _date = '2000-01-01'"), 0);
}

TEST_F(FaultTest, ADatabaseWithGarbagePagesIsRefusedAndLeftAsItIs)
{
    Populate();
    {
        Database::Transaction transaction(m_database);
        CalDate day(2025, 1, 1);
        for (int i = 0; i < 100; ++i, day.NextDay())
            ASSERT_EQ(Notes().SetNote(day, std::string(1000, 'n')), 1);
        ASSERT_EQ(transaction.Commit(), 1);
    }
    CloseAll();
    std::string bytes;
    ASSERT_TRUE(ReadFile(m_path, bytes));
    ASSERT_GT(bytes.size(), 8u * 4096u);
    // Garbage over every page but the header page: the schema and the rows are gone.
    for (std::size_t at = 4096; at < bytes.size(); ++at)
        bytes[at] = static_cast<char>((at * 7919u) >> 3);
    ASSERT_TRUE(WriteFileAtomic(m_path, bytes));

    EXPECT_FALSE(m_database.Open(m_path));
    std::string after;
    ASSERT_TRUE(ReadFile(m_path, after));
    EXPECT_EQ(after, bytes);
    EXPECT_EQ(Notes().SetNote(CalDate(2026, 12, 25), "typed"), 0);
    ASSERT_TRUE(ReadFile(m_path, after));
    EXPECT_EQ(after, bytes);
}

TEST_F(FaultTest, SettingsAndEventsFilesThatVanishOrChangeKeepTheUsersChange)
{
    Populate();
    SettingsStore& settings = m_settings;
    SpecialEventList& events = m_events;

    // The user's change to both files, saved, then both read back from the disk.
    SpecialEventList rereadEvents;
    auto changeBothAndReadBack = [&](const std::string& setting, const char* eventLine) {
        ASSERT_TRUE(settings.SetString("Test", "Changed", setting));
        ASSERT_TRUE(settings.Flush());
        events.Store(-2, *SpecialEvent::FromLine(eventLine));
        ASSERT_TRUE(events.Save());
        IniFile reread;
        reread.Load(Data() + "settings.ini", false);
        EXPECT_EQ(reread.GetString("Test", "Changed"), setting);
        EXPECT_EQ(reread.GetString("Test", "Kept"), "stored setting");
        ASSERT_TRUE(rereadEvents.Load(EventsFilePath()));
    };

    // Another program rewrote both files after they were read: the user's change is what is
    // saved, whole, and the file reads back.
    ASSERT_TRUE(WriteFileAtomic(Data() + "settings.ini", "[Other]\r\nKey=theirs\r\n"));
    ASSERT_TRUE(WriteFileAtomic(EventsFilePath(), "01012027 0 | Theirs\r\n"));
    changeBothAndReadBack("mine", "02022027 0 | Mine");
    EXPECT_EQ(rereadEvents.Descriptions(), (std::vector<std::string>{"Stored event", "Mine"}));
    EXPECT_EQ(rereadEvents.SkippedLines(), 0);

    // Deleted, each file comes back with everything the program holds.
    ASSERT_TRUE(RemoveFile(Data() + "settings.ini"));
    ASSERT_TRUE(RemoveFile(EventsFilePath()));
    changeBothAndReadBack("mine again", "03032027 0 | Mine again");
    EXPECT_EQ(rereadEvents.Count(), 3);

    // The whole data folder deleted (the database closed first, as a cleaner would need):
    // the settings and the events file are written into a new one.
    CloseAll();
    std::filesystem::remove_all(Data());
    changeBothAndReadBack("after the folder went", "04042027 0 | After the folder went");
    EXPECT_EQ(rereadEvents.Count(), 4);
    // No temporary file of any write is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(Data()))
        EXPECT_EQ(entry.path().filename(), "settings.ini");
}

} // namespace
} // namespace daybrook
