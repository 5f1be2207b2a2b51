// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbBackup.h"

#include "base/AppLog.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/SqlConnection.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <utility>

namespace daybrook {

namespace {

constexpr const char* kPlace = "DbBackup::Make()";
constexpr const char* kRestorePlace = "DbBackup::Restore()";
constexpr std::string_view kPrefix = "backup-";
constexpr std::string_view kSuffix = ".wcd";
// Pages copied per step of a restore, so that a test can stop it part way.
constexpr int kRestorePagesPerStep = 16;

std::function<void(std::string_view)>& StepHook()
{
    static std::function<void(std::string_view)> hook;
    return hook;
}

void Step(std::string_view step)
{
    if (StepHook())
        StepHook()(step);
}

// Closes a handle on every road out.
struct Handle {
    sqlite3* db = nullptr;
    ~Handle()
    {
        if (db)
            sqlite3_close_v2(db);
    }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

// A file name as an SQLite URI path: the characters a URI gives a meaning are escaped.
std::string UriPath(const std::string& path)
{
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#')
            uri += Format("%%%02X", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri;
}

// Opens a copy for reading only, as a file nothing else changes: no logs are made beside it.
bool OpenImmutable(const std::string& path, Handle& handle)
{
    if (!FileExists(path))
        return false;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    return sqlite3_open_v2((UriPath(path) + "?immutable=1").c_str(), &handle.db, flags, nullptr) ==
           SQLITE_OK;
}

// The first column of the one row sql yields; nothing when it fails.
std::optional<std::string> SingleText(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<std::string> text;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        text = value ? value : "";
    }
    sqlite3_finalize(statement);
    return text;
}

// Copies all of source into a new file at target, in steps of pages (all at once when -1),
// as a self-contained file without a write-ahead log. Empty text when done, else why not.
std::string CopyDatabase(sqlite3* source, const std::string& target, int pagesPerStep,
                         const char* stepName)
{
    Handle destination;
    if (sqlite3_open_v2(target.c_str(), &destination.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return destination.Error();
    sqlite3_backup* backup = sqlite3_backup_init(destination.db, "main", source, "main");
    if (!backup)
        return destination.Error();
    int result = SQLITE_OK;
    do {
        if (stepName)
            Step(stepName);
        result = sqlite3_backup_step(backup, pagesPerStep);
        // A writer of the source holds it for a moment; the next step goes on from there.
        if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
            sqlite3_sleep(50);
    } while (result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE)
        return sqlite3_errstr(result);
    if (sqlite3_errcode(destination.db) != SQLITE_OK)
        return destination.Error();
    // The live database runs with a write-ahead log; a copy is one file on its own.
    const std::optional<std::string> mode =
        SingleText(destination.db, "PRAGMA journal_mode=DELETE");
    if (!mode || !EqualsIgnoreCase(*mode, "delete"))
        return "cannot make the copy a file of its own: " + destination.Error();
    if (sqlite3_close(destination.db) != SQLITE_OK)
        return destination.Error();
    destination.db = nullptr;
    if (!SyncToDisk(target))
        return std::string("cannot flush the copy: ") + std::strerror(errno);
    return {};
}

void RemoveLeftover(const std::string& path, const char* place)
{
    if (PathExists(path) && !RemoveFile(path))
        Log(place, Format("cannot remove '%s': %s", path.c_str(), std::strerror(errno)));
}

// 0 = Sunday .. 6 = Saturday of a day counted from 1 January 1970, a Thursday.
int WeekDay(std::int64_t day)
{
    return static_cast<int>(((day + 4) % 7 + 7) % 7);
}

std::string TimeStamp(const SystemTime& time)
{
    return Format("%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
}

// The free name for a copy made at time for reason in folder.
std::string CopyName(const std::string& folder, const SystemTime& time, const std::string& reason)
{
    const std::string base = std::string(kPrefix) + TimeStamp(time);
    const std::string tail = reason.empty() ? std::string() : "-" + reason;
    std::string name = base + tail + std::string(kSuffix);
    for (int n = 2; PathExists(folder + name); ++n)
        name = base + "-" + std::to_string(n) + tail + std::string(kSuffix);
    return name;
}

// The time and reason a copy's name carries; false for a file that is not one of the copies.
bool ParseName(const std::string& name, BackupCopy& copy)
{
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    SystemTime& t = copy.made;
    int used = 0;
    if (std::sscanf(name.c_str() + kPrefix.size(), "%4d%2d%2d-%2d%2d%2d%n", &t.year, &t.month,
                    &t.day, &t.hour, &t.minute, &t.second, &used) != 6 ||
        used != 15)
        return false;
    std::string rest =
        name.substr(kPrefix.size() + 15, name.size() - kPrefix.size() - 15 - kSuffix.size());
    // "-2" for a second copy of the same second, then "-reason".
    if (rest.size() > 1 && rest[0] == '-' && std::isdigit(static_cast<unsigned char>(rest[1]))) {
        const std::size_t dash = rest.find('-', 1);
        rest = dash == std::string::npos ? std::string() : rest.substr(dash);
    }
    copy.reason = rest.empty() ? std::string() : rest.substr(1);
    int year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(DaysFromCivil(t.year, t.month, t.day), year, month, day);
    t.dayOfWeek = WeekDay(DaysFromCivil(t.year, t.month, t.day));
    return year == t.year && month == t.month && day == t.day;
}

FileTime Stamp(const SystemTime& time)
{
    return ToFileTime(time);
}

std::vector<BackupCopy> CopiesIn(const std::string& folder)
{
    std::vector<BackupCopy> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        BackupCopy copy;
        if (!entry.is_regular_file(error) || !ParseName(entry.path().filename(), copy))
            continue;
        copy.path = entry.path();
        copies.push_back(std::move(copy));
    }
    std::sort(copies.begin(), copies.end(), [](const BackupCopy& a, const BackupCopy& b) {
        return Stamp(a.made) != Stamp(b.made) ? Stamp(a.made) > Stamp(b.made) : a.path > b.path;
    });
    return copies;
}

// Copies a database that does not open, and the logs beside it, byte for byte.
BackupResult CopyRaw(const std::string& databasePath, const std::string& target)
{
    BackupResult result;
    int error = 0;
    if (!CopyFileReplacing(databasePath, target, &error)) {
        result.error = std::strerror(error);
        return result;
    }
    for (const char* side : {"-wal", "-shm"}) {
        if (PathExists(databasePath + side) &&
            !CopyFileReplacing(databasePath + side, target + side, &error)) {
            result.error = std::strerror(error);
            RemoveLeftover(target, kPlace);
            return result;
        }
    }
    result.path = target;
    return result;
}

} // namespace

std::string DbBackup::FolderFor(const std::string& databasePath)
{
    return ParentFolder(databasePath) + "/Backups/";
}

BackupResult DbBackup::Make(const std::string& databasePath, const std::string& reason)
{
    BackupResult result;
    const std::string folder = FolderFor(databasePath);
    if (!CreateFolder(folder.substr(0, folder.size() - 1))) {
        result.error =
            Format("cannot make the folder '%s': %s", folder.c_str(), std::strerror(errno));
        return result;
    }
    const SystemTime now = Clock::Now();
    // Read-write, though nothing is written: the last connection to close folds the
    // write-ahead log into the file and removes it, where a read-only one would leave it.
    Handle source;
    bool opens = false;
    for (const int flags : {SQLITE_OPEN_READWRITE, SQLITE_OPEN_READONLY}) {
        if (source.db)
            sqlite3_close_v2(std::exchange(source.db, nullptr));
        opens = sqlite3_open_v2(databasePath.c_str(), &source.db, flags, nullptr) == SQLITE_OK &&
                SingleText(source.db, "SELECT count(*) FROM sqlite_schema").has_value();
        if (opens)
            break;
    }
    if (!opens) {
        if (!FileExists(databasePath)) {
            result.error = Format("'%s' does not exist", databasePath.c_str());
            return result;
        }
        return CopyRaw(databasePath, folder + CopyName(folder, now, "unreadable"));
    }
    sqlite3_busy_timeout(source.db, 3000);
    const std::string target = folder + CopyName(folder, now, reason);
    const std::string temp = target + ".part";
    RemoveLeftover(temp, kPlace);
    result.error = CopyDatabase(source.db, temp, -1, nullptr);
    if (result.error.empty() && std::rename(temp.c_str(), target.c_str()) != 0)
        result.error = std::strerror(errno);
    if (!result.error.empty()) {
        RemoveLeftover(temp, kPlace);
        return result;
    }
    static_cast<void>(SyncToDisk(folder));
    result.path = target;
    return result;
}

BackupCopy DbBackup::Inspect(const std::string& path)
{
    BackupCopy copy;
    if (!ParseName(std::filesystem::path(path).filename(), copy))
        copy = BackupCopy{};
    copy.path = path;
    Handle handle;
    if (!OpenImmutable(path, handle))
        return copy;
    if (SingleText(handle.db, "PRAGMA quick_check(1)").value_or("") != "ok")
        return copy;
    const auto count = [&](const char* sql, int& into) {
        const std::optional<std::string> text = SingleText(handle.db, sql);
        if (!text)
            return false;
        into = AtoI(*text);
        return true;
    };
    copy.readable = count("SELECT count(*) FROM Notes", copy.notes) &&
                    count("SELECT count(*) FROM Reminders", copy.reminders) &&
                    count("SELECT count(*) FROM Todo", copy.todoItems);
    return copy;
}

std::vector<BackupCopy> DbBackup::List(const std::string& folder)
{
    std::vector<BackupCopy> copies = CopiesIn(folder);
    for (BackupCopy& copy : copies) {
        BackupCopy inspected = Inspect(copy.path);
        copy.readable = inspected.readable;
        copy.notes = inspected.notes;
        copy.reminders = inspected.reminders;
        copy.todoItems = inspected.todoItems;
    }
    return copies;
}

std::vector<std::string> DbBackup::Prune(const std::string& folder)
{
    constexpr std::size_t kDays = 7;
    constexpr std::size_t kWeeks = 4;
    const std::vector<BackupCopy> copies = CopiesIn(folder);
    std::vector<std::string> removed;
    if (copies.empty())
        return removed;
    const auto dayOf = [](const BackupCopy& copy) {
        return DaysFromCivil(copy.made.year, copy.made.month, copy.made.day);
    };
    const std::int64_t newestDay = dayOf(copies.front());
    std::set<std::int64_t> days;
    std::set<std::int64_t> weeks;
    for (const BackupCopy& copy : copies) {
        const std::int64_t day = dayOf(copy);
        const std::int64_t week = day - WeekDay(day);
        if (day == newestDay || (!days.contains(day) && days.size() < kDays)) {
            days.insert(day);
            continue;
        }
        if (!days.contains(day) && !weeks.contains(week) && weeks.size() < kWeeks) {
            weeks.insert(week);
            continue;
        }
        for (const char* side : {"", "-wal", "-shm"})
            RemoveLeftover(copy.path + side, "DbBackup::Prune()");
        removed.push_back(copy.path);
    }
    return removed;
}

std::uintmax_t DbBackup::FolderSize(const std::string& folder)
{
    std::uintmax_t size = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error))
            size += entry.file_size(error);
    }
    return size;
}

bool DbBackup::DailyDue(const std::string& folder)
{
    const SystemTime today = Clock::Now();
    for (const BackupCopy& copy : CopiesIn(folder)) {
        if (copy.made.year == today.year && copy.made.month == today.month &&
            copy.made.day == today.day)
            return false;
    }
    return true;
}

BackupResult DbBackup::Restore(const std::string& backupPath, const std::string& databasePath)
{
    BackupResult result;
    Handle copy;
    if (!Inspect(backupPath).readable || !OpenImmutable(backupPath, copy)) {
        result.error = Format("The copy '%s' cannot be read.", backupPath.c_str());
        return result;
    }
    const std::string temp = databasePath + ".restoring";
    // What an interrupted restore left; the database itself was not touched by it.
    RemoveLeftover(temp, kRestorePlace);

    if (FileExists(databasePath)) {
        const BackupResult saved = Make(databasePath, "restore");
        if (!saved.Ok()) {
            result.error =
                "The current database could not be saved as a copy first: " + saved.error;
            return result;
        }
        result.path = saved.path;
        Step("saved");
        // The copy's connection was the last one unless another program has the database
        // open: then its write-ahead log stays.
        if (saved.path.find("-unreadable") == std::string::npos &&
            PathExists(databasePath + "-wal")) {
            result.error = "The database is in use by another program (is Daybrook running?).";
            return result;
        }
    }

    result.error = CopyDatabase(copy.db, temp, kRestorePagesPerStep, "copying");
    if (!result.error.empty()) {
        RemoveLeftover(temp, kRestorePlace);
        return result;
    }
    Step("written");
    // Logs of the file being replaced must not be replayed into the restored one.
    for (const char* side : {"-wal", "-shm", "-journal"})
        RemoveLeftover(databasePath + side, kRestorePlace);
    Step("logs removed");
    if (std::rename(temp.c_str(), databasePath.c_str()) != 0) {
        result.error = Format("cannot put the copy in place: %s", std::strerror(errno));
        RemoveLeftover(temp, kRestorePlace);
        return result;
    }
    Step("renamed");
    static_cast<void>(SyncToDisk(ParentFolder(databasePath)));
    Log(kRestorePlace, Format("'%s' restored from '%s'", databasePath.c_str(), backupPath.c_str()));
    return result;
}

void DbBackup::SetStepHook(std::function<void(std::string_view step)> hook)
{
    StepHook() = std::move(hook);
}

BackupKeeper::BackupKeeper(std::string databasePath) : m_databasePath(std::move(databasePath)) {}

BackupKeeper::Outcome BackupKeeper::Backup(const std::string& reason)
{
    Outcome outcome;
    outcome.result = DbBackup::Make(m_databasePath, reason);
    if (outcome.result.Ok()) {
        m_failing = false;
        static_cast<void>(DbBackup::Prune(Folder()));
        return outcome;
    }
    if (!m_failing) {
        Log("BackupKeeper::Backup()",
            Format("No backup of the database could be made: %s", outcome.result.error.c_str()));
        outcome.tellUser = true;
    }
    m_failing = true;
    return outcome;
}

BackupKeeper::Outcome BackupKeeper::DailyIfDue()
{
    if (m_databasePath.empty() || !DbBackup::DailyDue(Folder()))
        return {};
    return Backup({});
}

} // namespace daybrook
