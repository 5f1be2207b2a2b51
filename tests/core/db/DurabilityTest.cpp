// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/db/DbTestSupport.h"
#include "db/DbNotes.h"
#include "db/DbReminders.h"
#include "db/DbTodo.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace daybrook {
namespace {

bool Report(int fd, int value)
{
    return ::write(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

// The child stores a reminder, a todo item and then notes for one day after another, reporting
// each success; the parent kills it without warning and checks that everything reported is in
// the file.
[[noreturn]] void WriteUntilKilled(const std::string& path, int fd)
{
    Database database;
    if (!database.Open(path))
        ::_exit(2);
    DbReminders reminders(database);
    ReminderRecord record;
    record.text = "survives";
    if (!reminders.Save(record) || !Report(fd, -1))
        ::_exit(3);
    DbTodo todo(database);
    TodoItem item;
    item.order = 0;
    item.desc = "survives";
    if (!todo.Save(item) || !Report(fd, -2))
        ::_exit(4);
    DbNotes notes(database);
    CalDate day(2000, 1, 1);
    for (int i = 1;; ++i, day.NextDay()) {
        if (!notes.WriteDay(day, "note " + std::to_string(i)) || !Report(fd, i))
            ::_exit(5);
    }
}

TEST(DurabilityTest, EverythingReportedStoredSurvivesAKill)
{
    test::SandboxFolders sandbox;
    const std::string path = test::NewTestDatabase(sandbox);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        WriteUntilKilled(path, fds[1]);
    }
    ::close(fds[1]);
    int last = 0;
    int value = 0;
    while (last < 25 && ::read(fds[0], &value, sizeof value) == sizeof value)
        last = value;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
    ASSERT_GE(last, 25);

    test::RawDb raw(path);
    EXPECT_EQ(raw.Text("SELECT _text FROM Reminders"), "survives");
    EXPECT_EQ(raw.Text("SELECT _desc FROM Todo"), "survives");
    EXPECT_GE(raw.Int("SELECT count(*) FROM Notes"), last);
    EXPECT_EQ(raw.Text("SELECT _text FROM Notes WHERE _date = '2000-01-25'"), "note 25");
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace daybrook
