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
    void TearDown() override
    {
        NoteCache::Destroy();
        ReminderStore::Destroy();
        TodoStore::Destroy();
        DbBase::Close();
        SpecialEventList::Destroy();
    }

    std::string Data() const { return m_sandbox.DataFolderPath(); }

    // A database with a note, a reminder and a todo item, saved settings, an events file and a
    // weather cache file: what a user has before the fault.
    void Populate()
    {
        m_path = test::NewTestDatabase(m_sandbox);
        ASSERT_EQ(DbBase::Open(m_path), 1);
        ASSERT_EQ(NoteCache::Instance().SetNote(CalDate(2026, 12, 24), "stored note"), 1);
        ReminderRecord reminder = DailyReminder("stored reminder");
        ASSERT_EQ(ReminderStore::Instance().Add(reminder), 1);
        TodoItem item;
        item.desc = "stored todo";
        ASSERT_EQ(TodoStore::Instance().Add(item), 1);
        ASSERT_TRUE(SettingsStore::Instance().SetString("Test", "Kept", "stored setting"));
        ASSERT_TRUE(SettingsStore::Instance().Flush());
        SpecialEventList& events = SpecialEventList::Instance();
        events.Store(-2, *SpecialEvent::FromLine("12252026 0 | Stored event"));
        ASSERT_TRUE(events.Save());
        ASSERT_TRUE(CreateFolderPath(CacheFolder()));
        ASSERT_TRUE(WriteFileAtomic(CacheFolder() + "Current.xml", "<weather>kept</weather>"));
        ASSERT_TRUE(SettingsStore::Instance().Flush());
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
        writes.note = NoteCache::Instance().SetNote(CalDate(2026, 12, 25), text);
        ReminderRecord reminder = DailyReminder(text);
        writes.reminder = ReminderStore::Instance().Add(reminder);
        TodoItem item;
        item.desc = "new todo";
        item.notes = text;
        writes.todo = TodoStore::Instance().Add(item);
        return writes;
    }

    static std::string LogText()
    {
        std::string text;
        for (const AppLog::Entry& entry : AppLog::Instance().Entries())
            text += entry.place + ": " + entry.text + "\n";
        return text;
    }

    test::SandboxFolders m_sandbox;
    std::string m_path;
};

TEST_F(FaultTest, AReadOnlyDataFolderRefusesEveryWriteAndKeepsEverythingStored)
{
    Populate();
    NoteCache::Destroy();
    ReminderStore::Destroy();
    TodoStore::Destroy();
    DbBase::Close();
    const auto before = Files();
    // The program folder with the data folder and the events file in it.
    FaultyFolder readOnly(m_sandbox.Program().Path(), FaultyFolder::Kind::ReadOnly);
    if (!readOnly.Ok())
        GTEST_SKIP() << "no read-only folder: " << readOnly.Why();

    // Settings and the events file keep the change in memory for another try.
    EXPECT_TRUE(SettingsStore::Instance().SetString("Test", "New", "typed"));
    EXPECT_FALSE(SettingsStore::Instance().Flush());
    EXPECT_EQ(SettingsStore::Instance().GetString("Test", "New"), "typed");
    SpecialEventList& events = SpecialEventList::Instance();
    events.Store(-2, *SpecialEvent::FromLine("01012027 0 | Typed event"));
    EXPECT_FALSE(events.Save());
    EXPECT_TRUE(events.IsModified());
    // The database cannot be written: either it does not open or every write fails.
    static_cast<void>(DbBase::Open(m_path));
    const Writes writes = TryWrites("typed");
    EXPECT_EQ(writes.note, 0);
    EXPECT_EQ(writes.reminder, 0);
    EXPECT_EQ(writes.todo, 0);
    EXPECT_EQ(NoteCache::Instance().Note(CalDate(2026, 12, 25)), "typed");
    NoteCache::Destroy();
    ReminderStore::Destroy();
    TodoStore::Destroy();
    DbBase::Close();
    EXPECT_EQ(Files(), before);

    // With the folder writable again the same changes go in.
    readOnly.Restore();
    EXPECT_TRUE(SettingsStore::Instance().Flush());
    EXPECT_TRUE(events.Save());
    ASSERT_EQ(DbBase::Open(m_path), 1);
    const Writes again = TryWrites("typed");
    EXPECT_EQ(again.note, 1);
    EXPECT_EQ(again.reminder, 1);
    EXPECT_EQ(again.todo, 1);
    ExpectStoredIntact();
}

TEST_F(FaultTest, AFullDiskRefusesEachWriteAndCompactionAndLosesNothingStored)
{
    FaultyFolder disk(Data(), FaultyFolder::Kind::SmallDisk, 4 * 1024 * 1024);
    if (!disk.Ok())
        GTEST_SKIP() << "no small disk (the full-disk tests with a file size limit cover what "
                        "they can): "
                     << disk.Why();
    Populate();
    // A few hundred notes, so that compaction has a real copy to make.
    {
        DbBase::Transaction transaction;
        CalDate day(2025, 1, 1);
        for (int i = 0; i < 300; ++i, day.NextDay())
            ASSERT_EQ(NoteCache::Instance().SetNote(day, "old note " + std::string(500, 'o')), 1);
        ASSERT_EQ(transaction.Commit(), 1);
    }
    const std::string settingsBefore = m_sandbox.Program().Read("Settings/settings.ini");
    ASSERT_GT(disk.Fill("filler"), 0u);

    const Writes writes = TryWrites(kBig);
    EXPECT_EQ(writes.note, 0);
    EXPECT_EQ(writes.reminder, 0);
    EXPECT_EQ(writes.todo, 0);
    EXPECT_EQ(NoteCache::Instance().Note(CalDate(2026, 12, 25)), kBig); // the typed text stays

    EXPECT_TRUE(SettingsStore::Instance().SetString("Test", "Big", kBig));
    EXPECT_FALSE(SettingsStore::Instance().Flush());
    EXPECT_EQ(m_sandbox.Program().Read("Settings/settings.ini"), settingsBefore);

    // Compaction fails as a whole: the database stays in place and in use, and no half copy
    // is left to keep the disk full.
    EXPECT_EQ(DbCompact::CompactCommand(), 0);
    EXPECT_TRUE(DbBase::IsOpen());
    EXPECT_FALSE(PathExists(Data() + "temp.xxx"));
    ExpectStoredIntact();

    // Room again: the same changes go in without a restart.
    ASSERT_TRUE(RemoveFile(Data() + "filler"));
    const Writes again = TryWrites(kBig);
    EXPECT_EQ(again.note, 1);
    EXPECT_EQ(again.reminder, 1);
    EXPECT_EQ(again.todo, 1);
    EXPECT_TRUE(SettingsStore::Instance().Flush());
    EXPECT_EQ(DbCompact::CompactCommand(), 1) << LogText();
    ExpectStoredIntact();
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2026-12-25'"), kBig);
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
    NoteCache::Instance().LoadMonths(2026, 12);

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
        EXPECT_EQ(NoteCache::Instance().Note(CalDate(2026, 12, 25)), "typed while locked");
    }
    EXPECT_EQ(NoteCache::Instance().SetNote(CalDate(2026, 12, 25), "typed while locked"), 1);

    // At start-up: a process that keeps the file to itself (exclusive locking mode).
    NoteCache::Destroy();
    ReminderStore::Destroy();
    TodoStore::Destroy();
    DbBase::Close();
    {
        test::LockingProcess other(m_path, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                           "INSERT INTO Notes VALUES ('2000-01-01', 'theirs')");
        ASSERT_TRUE(other.Locked());
        AppLog::Instance().Clear();
        int opened = 1;
        const double seconds = SecondsOf([&] { opened = DbBase::Open(m_path); });
        EXPECT_EQ(opened, 0);
        EXPECT_LT(seconds, 10.0);
        bool loggedLocked = false;
        for (const AppLog::Entry& entry : AppLog::Instance().Entries())
            loggedLocked = loggedLocked || entry.text.find("locked") != std::string::npos;
        EXPECT_TRUE(loggedLocked);
    }
    ASSERT_EQ(DbBase::Open(m_path), 1);
    ExpectStoredIntact();
    test::RawDb raw(m_path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2026-12-25'"), "typed while locked");
    EXPECT_EQ(raw.Int("SELECT count(*) FROM Notes WHERE _date = '2000-01-01'"), 0);
}

TEST_F(FaultTest, ADatabaseWithGarbagePagesIsRefusedAndLeftAsItIs)
{
    Populate();
    {
        DbBase::Transaction transaction;
        CalDate day(2025, 1, 1);
        for (int i = 0; i < 100; ++i, day.NextDay())
            ASSERT_EQ(NoteCache::Instance().SetNote(day, std::string(1000, 'n')), 1);
        ASSERT_EQ(transaction.Commit(), 1);
    }
    NoteCache::Destroy();
    ReminderStore::Destroy();
    TodoStore::Destroy();
    DbBase::Close();
    std::string bytes;
    ASSERT_TRUE(ReadFile(m_path, bytes));
    ASSERT_GT(bytes.size(), 8u * 4096u);
    // Garbage over every page but the header page: the schema and the rows are gone.
    for (std::size_t at = 4096; at < bytes.size(); ++at)
        bytes[at] = static_cast<char>((at * 7919u) >> 3);
    ASSERT_TRUE(WriteFileAtomic(m_path, bytes));

    EXPECT_EQ(DbBase::Open(m_path), 0);
    std::string after;
    ASSERT_TRUE(ReadFile(m_path, after));
    EXPECT_EQ(after, bytes);
    EXPECT_EQ(NoteCache::Instance().SetNote(CalDate(2026, 12, 25), "typed"), 0);
    ASSERT_TRUE(ReadFile(m_path, after));
    EXPECT_EQ(after, bytes);
}

TEST_F(FaultTest, SettingsAndEventsFilesThatVanishOrChangeKeepTheUsersChange)
{
    Populate();
    SettingsStore& settings = SettingsStore::Instance();
    SpecialEventList& events = SpecialEventList::Instance();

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
    NoteCache::Destroy();
    ReminderStore::Destroy();
    TodoStore::Destroy();
    DbBase::Close();
    std::filesystem::remove_all(Data());
    changeBothAndReadBack("after the folder went", "04042027 0 | After the folder went");
    EXPECT_EQ(rereadEvents.Count(), 4);
    // No temporary file of any write is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(Data()))
        EXPECT_EQ(entry.path().filename(), "settings.ini");
}

} // namespace
} // namespace daybrook
